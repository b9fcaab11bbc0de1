/*
 * Carries out the project commands on the shared program state. Each command that replaces the
 * open project first goes through closeCurrentProject, which may ask to save and may stop the
 * command. The command then starts, reads or writes a project and refreshes the host's status bar.
 * Reading turns the reader's questions into message boxes. Writing gathers the estimation window's
 * and the setup's values into one document and encodes it. The host's callbacks give access to the
 * windows, the caption and the recent-file menu.
 */
#include "ui/shell/project_commands.h"

#include "core/pipeline/project_estimate.h"
#include "core/project/project_writer.h"
#include "core/setup/setup_persistence.h"
#include "core/storage/file_write.h"
#include "ui/estimation/estimation_window.h"
#include "ui/setup/setup_window.h"
#include "ui/shell/application_choice.h"
#include "ui/widgets/settings_problem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include <tuple>

namespace wattmark {

namespace {

// Gives tr() the context TForm1, so these texts are translated alongside the main form's.
struct TForm1
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)
};

QString noActiveProject()
{
    return TForm1::tr("There is currently no active project. Start a new project by clicking on the \"New Project\" "
                      "button.",
                      "IDS_13");
}

// How the reader's questions look: line errors and a tag beyond the list ask, values out of range
// or without an entry are errors; both offer Cancel. A missing section is an error with OK.
MessageIcon readerIcon(ReaderMessage::Kind kind)
{
    switch (kind) {
    case ReaderMessage::LineError:
    case ReaderMessage::TagOutOfRange:
        return MessageIcon::Question;
    default:
        return MessageIcon::Error;
    }
}

// The caption of a text field a project file keeps, for the message about characters that could
// not be written.
QString fieldCaption(const QString &objectName)
{
    // Maps each object name a lossy field can be reported under to its translatable caption.
    // Entries 10 and 11 are the two custom titles that writeProject puts in the same slots.
    static const std::array<std::pair<const char *, const char *>, ProjectTextCount + 1> captions {{
        {"PREPFOR", QT_TRANSLATE_NOOP("TForm1", "Name")},
        {"Titlefor", QT_TRANSLATE_NOOP("TForm1", "Title")},
        {"Companyfor", QT_TRANSLATE_NOOP("TForm1", "Company")},
        {"AddressFor", QT_TRANSLATE_NOOP("TForm1", "Address")},
        {"ZipFor", QT_TRANSLATE_NOOP("TForm1", "City / State / Zip")},
        {"CountryFor", QT_TRANSLATE_NOOP("TForm1", "Country")},
        {"Telfor", QT_TRANSLATE_NOOP("TForm1", "Telephone number")},
        {"Faxfor", QT_TRANSLATE_NOOP("TForm1", "Fax number")},
        {"EmailFor", QT_TRANSLATE_NOOP("TForm1", "E-Mail Address")},
        {"PROJECTNAME", QT_TRANSLATE_NOOP("TForm1", "Project Name")},
        {"CustomTitle1", QT_TRANSLATE_NOOP("TForm1", "Custom Control 1 title")},
        {"CustomTitle2", QT_TRANSLATE_NOOP("TForm1", "Custom Control 2 title")},
        {"CURRCUSTOM", QT_TRANSLATE_NOOP("TForm1", "User defined currency")},
    }};
    for (const auto &[name, caption] : captions)
        if (objectName == QLatin1String(name))
            return QCoreApplication::translate("TForm1", caption);
    // A name that is not in the table is shown as it stands.
    return objectName;
}

} // namespace

ProjectCommands::ProjectCommands(AppContext &context, ProjectCommandHost host, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_host(std::move(host))
{ }

// Any answer other than Yes or No, such as closing the box, counts as Cancel.
SaveAnswer ProjectCommands::askToSave(const QString &text)
{
    switch (m_context.services.messages.show(MessageIcon::Information, text, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
        return SaveAnswer::Yes;
    case MessageAnswer::No:
        return SaveAnswer::No;
    default:
        return SaveAnswer::Cancel;
    }
}

bool ProjectCommands::closeCurrentProject()
{
    ProgramState &state = m_context.state;
    // An inactive project, or an unchanged one, closes without a question.
    if (state.projectActive && state.projectModified) {
        switch (askToSave(TForm1::tr("Save active project?", "IDS_4"))) {
        case SaveAnswer::Cancel:
            return false;
        case SaveAnswer::Yes:
            // Chosen to save, but not saved (the name was not given, the file could not be
            // written): the project stays open with its changes.
            if (!saveProject())
                return false;
            break;
        case SaveAnswer::No:
            break;
        }
    }
    // Whatever the command goes on to do (open another file, or fail to), the caption no longer
    // names the closed project's file.
    state.projectActive = false;
    state.projectFileName.clear();
    setCaption(ProductTitle);
    return true;
}

void ProjectCommands::setCaption(const QString &caption)
{
    // With no host window there is no caption to set.
    if (m_host.window)
        m_host.window->setWindowTitle(caption);
}

void ProjectCommands::showFileInCaption(const QString &fileName)
{
    setCaption(QStringLiteral("Quenvar Wattmark: ") + QFileInfo(fileName).fileName());
}

void ProjectCommands::newProject()
{
    // A cancelled save prompt or a failed save keeps the open project, and no choice is offered.
    if (!closeCurrentProject())
        return;
    ApplicationChoice choice(m_host.window);
    const ApplicationKind kind = choice.choose();
    // A choice of None starts nothing, but the status bar is refreshed either way.
    if (kind != ApplicationKind::None)
        startApplication(kind);
    m_host.refreshStatus();
}

void ProjectCommands::startApplication(ApplicationKind kind)
{
    ProgramState &state = m_context.state;
    // The Fan and Pump commands come here directly and may find a project open; they refuse rather
    // than replace it.
    if (state.projectActive) {
        m_context.services.messages.information(
            TForm1::tr("A projecy is already active. To start a new project click on the \"New Project\" button "
                       "otherwise click on \"Active Project\".",
                       "IDS_14"));
        return;
    }
    // A host without a guide callback goes straight on. Going back from the guide leaves the state
    // untouched.
    if (m_host.runGuide && !m_host.runGuide())
        return;
    // Any kind other than Pump, None included, becomes Fan.
    state.applicationKind = kind == ApplicationKind::Pump ? ApplicationKind::Pump : ApplicationKind::Fan;
    state.projectActive = true;
    // A new project has no file yet, so its first Save goes through Save As.
    state.projectFileName.clear();
    setCaption(ProductTitle);
    EstimationWindow &estimation = m_host.estimationWindow();
    estimation.resetToNewProjectValues();
    // The status bar is refreshed before the modal window, so it shows the new project meanwhile,
    // and again after the window closes.
    m_host.refreshStatus();
    estimation.showModal();
    m_host.refreshStatus();
}

QString ProjectCommands::fileFilter() const
{
    // Project files end in ".QVX"; the pattern takes the extension in any case.
    return ProductTitle + TForm1::tr(" Files", "IDS_68") + QStringLiteral(" (*.QVX *.qvx *.Qvx)");
}

ProjectReadResult ProjectCommands::readProject(const QString &fileName, bool check)
{
    Services &services = m_context.services;
    // The reader's questions. For an incomplete file the user answers Yes or No to go on. For
    // every other message, true means reading goes on.
    const ReaderQuestion ask = [&services](const ReaderMessage &message) {
        if (message.kind == ReaderMessage::Incomplete)
            return services.messages.show(MessageIcon::Warning,
                                          message.text + u'\n'
                                              + TForm1::tr("Open it all the same? The inputs it lacks take the "
                                                           "values of a new project.",
                                                           "open incomplete file"),
                                          MessageButtons::YesNo)
                == MessageAnswer::Yes;
        if (message.kind == ReaderMessage::LineError)
            services.beep.beep();
        // A message without Cancel is only shown, and reading always goes on.
        if (!message.offersCancel) {
            services.messages.show(readerIcon(message.kind), message.text, MessageButtons::Ok);
            return true;
        }
        // Any answer but Cancel, such as OK or closing the box, lets reading go on.
        return services.messages.show(readerIcon(message.kind), message.text, MessageButtons::OkCancel)
            != MessageAnswer::Cancel;
    };
    const int parameterCount = m_context.parameters.count();
    // Each pass reads the same file into the table it is given, with the mode and question chosen
    // by readProjectToOpen.
    const ProjectReadPass read = [&](ParameterTable &table, ReadMode mode, const ReaderQuestion &question) {
        return readProjectFile(fileName, table, parameterCount, mode, question);
    };
    const ProjectReadResult result = readProjectToOpen(read, m_context.parameters, check, ask);
    // Only a failure to open the file is shown here; the ask callback has already shown the
    // reader's own messages.
    if (!result.opened)
        showFileFailure(services.messages, result.opened.error());
    return result;
}

bool ProjectCommands::openProject(const QString &fileName, bool check)
{
    const ProjectReadResult read = readProject(fileName, check);
    // When the file is not accepted, the state stays as closeCurrentProject left it: no project
    // active and no file name.
    if (!read.accepted)
        return false;

    ProgramState &state = m_context.state;
    EstimationWindow &estimation = m_host.estimationWindow();
    CustomerTexts customer;
    // Only the first CustomerFieldCount texts of the file go to the estimation window's customer
    // fields.
    std::copy_n(read.document.texts.begin(), CustomerFieldCount, customer.begin());
    estimation.setCustomerTexts(customer);
    estimation.setSystemCurve(read.document.staticHeadPercent, read.document.minimumSpeedPercent);
    estimation.setMeasuredSource(read.document.measuredSource);
    estimation.setSensitivitySpans(read.document.sensitivity);
    // The file's setup in effect, kept in the settings and the rest of the setup read from them
    // again, as the setup window shows it next.
    reportSettingsProblem(m_context,
                          takeProjectSetup(read, m_context.parameters.working, m_context.setup, m_context.setupForm,
                                           &m_context.settings));

    // A project opened from a file is named, unchanged and active, even when no estimation window
    // follows.
    state.projectFileName = fileName;
    state.projectModified = false;
    state.projectActive = true;
    showFileInCaption(fileName);
    // A cooling tower project is open now, but there is nothing to estimate for it.
    if (const std::optional<ApplicationKind> kind = estimatedApplication(read.document)) {
        state.applicationKind = *kind;
        m_host.refreshStatus();
        estimation.showModal();
    }
    return true;
}

void ProjectCommands::openProjectFromDialog()
{
    if (!closeCurrentProject())
        return;
    const QString fileName = m_context.services.fileDialogs.openFileName(
        m_host.window, TForm1::tr("Open ", "IDS_9") + ProductTitle + TForm1::tr(" File", "IDS_10"), QString(),
        fileFilter());
    // Only a file that was opened joins the recent list; an empty name opens nothing.
    if (!fileName.isEmpty() && openProject(fileName, true))
        addRecentFile(fileName);
    m_host.refreshStatus();
}

void ProjectCommands::openRecentFile(int entry)
{
    // Entry 1 is index 0 of the recent list. Numbers outside 1..RecentFileCount are ignored.
    if (entry >= 1 && entry <= RecentFileCount)
        openProjectFile(m_context.state.recentFiles[entry - 1]);
}

void ProjectCommands::openProjectFile(const QString &fileName)
{
    if (!closeCurrentProject())
        return;
    // The existence check comes after the close, so a missing file still leaves no project open.
    if (!isExistingFile(fileName)) {
        m_context.services.messages.error(TForm1::tr("File does not exist!", "IDS_5"));
        return;
    }
    openProject(fileName, false);
    m_host.refreshStatus();
}

bool ProjectCommands::writeProject(const QString &fileName)
{
    ProjectDocument document;
    document.applicationType = static_cast<int>(m_context.state.estimatedKind());
    document.powerInKw = m_context.setup.powerInKw;
    document.currencyMode = m_context.setup.currencyMode;
    document.customCurrency = m_context.setup.customCurrencyCode;
    const CustomerTexts customer = m_host.estimationWindow().customerTexts();
    std::copy(customer.begin(), customer.end(), document.texts.begin());
    // Slots 10 and 11 are set after the copy, so the setup's custom titles win over any customer
    // text in those slots.
    document.texts[10] = m_context.setupForm.customTitles[0];
    document.texts[11] = m_context.setupForm.customTitles[1];
    std::tie(document.staticHeadPercent, document.minimumSpeedPercent) = m_host.estimationWindow().systemCurve();
    // Kept only while the duty cycle saved is the one the log gave.
    document.measuredSource = checkedMeasuredSource(m_host.estimationWindow().measuredSource(),
                                                    tableDutyPercents(m_context.parameters.working));
    document.sensitivity = m_host.estimationWindow().sensitivitySpans();

    // The file is stamped with today's date from the clock service.
    const EncodedProjectFile file = encodeProjectFile(document, m_context.parameters.working,
                                                      m_context.parameters.count(), m_context.services.clock.today());
    // On a failed write the failure is shown. The callers then leave projectModified as it was.
    if (const Done<FileFailure> written = writeFile(fileName, file.bytes); !written) {
        showFileFailure(m_context.services.messages, written.error());
        return false;
    }
    // The file is kept even when some fields lost characters. The user only gets a warning that
    // names those fields by caption.
    if (!file.lossyFields.isEmpty()) {
        QStringList fields;
        for (const QString &field : file.lossyFields)
            fields << fieldCaption(field);
        m_context.services.messages.warning(
            TForm1::tr("Some characters cannot be kept in a project file and were saved as \"?\": ", "lossy characters")
            + fields.join(QStringLiteral(", ")) + u'.');
    }
    // The confirmation comes from another form's translation context, and is shown after any
    // lossy-character warning.
    m_context.services.messages.information(
        QCoreApplication::translate("TTranslationForm", "Estimation Saved!", "IDS_61"));
    return true;
}

bool ProjectCommands::saveProject()
{
    ProgramState &state = m_context.state;
    if (!state.projectActive) {
        m_context.services.messages.information(noActiveProject());
        return false;
    }
    // A project that has never been saved asks for a name through Save As.
    if (state.projectFileName.isEmpty())
        return saveProjectAs();
    if (!writeProject(state.projectFileName))
        return false;
    // Only a successful write clears the changed flag.
    state.projectModified = false;
    return true;
}

bool ProjectCommands::saveProjectAs()
{
    ProgramState &state = m_context.state;
    if (!state.projectActive) {
        m_context.services.messages.information(noActiveProject());
        return false;
    }
    // The dialog proposes the current file, or a fixed default name for a project that has never
    // been saved.
    const QString proposed
        = state.projectFileName.isEmpty() ? QStringLiteral("KORVS_Projekt.QVX") : state.projectFileName;
    const QString chosen = m_context.services.fileDialogs.saveFileName(
        m_host.window, TForm1::tr("Save ", "IDS_69") + ProductTitle + TForm1::tr(" File", "IDS_10"), proposed,
        fileFilter());
    bool written = false;
    if (!chosen.isEmpty()) {
        // withProjectExtension gives the path with the project extension. otherExtension means
        // another extension was given and has been replaced, which the user is warned about.
        const ProjectFileName name = withProjectExtension(chosen);
        if (name.otherExtension)
            m_context.services.messages.warning(
                TForm1::tr("The Extension specified does not match the program's file extension, the program will "
                           "automatically update the specified extension to the correct extension.",
                           "IDS_71"));
        // The replace question comes up only for an existing file. Answering No writes nothing and
        // changes no state.
        const bool replace = !QFileInfo::exists(name.path)
            || m_context.services.messages.show(MessageIcon::Warning,
                                                name.path + TForm1::tr(" already exists!", "IDS_72") + u'\n'
                                                    + TForm1::tr("Do you want to replace it", "IDS_73"),
                                                MessageButtons::YesNo)
                == MessageAnswer::Yes;
        // The file name, the recent list and the caption change only after the file is written.
        // The status bar is refreshed whatever the outcome.
        if (replace && writeProject(name.path)) {
            addRecentFile(name.path);
            state.projectFileName = name.path;
            state.projectModified = false;
            // The project is this file now: the caption names it, as after Open.
            showFileInCaption(name.path);
            written = true;
        }
    }
    m_host.refreshStatus();
    return written;
}

void ProjectCommands::closeProject()
{
    // Closing with no project open tells the user, unlike closeCurrentProject, which succeeds
    // silently.
    if (!m_context.state.projectActive) {
        m_context.services.messages.information(noActiveProject());
        return;
    }
    if (!closeCurrentProject())
        return;
    m_host.refreshStatus();
}

void ProjectCommands::showActiveProject()
{
    if (!m_context.state.projectActive) {
        m_context.services.messages.information(noActiveProject());
        return;
    }
    m_host.estimationWindow().showModal();
    m_host.refreshStatus();
}

bool ProjectCommands::mayCloseProgram()
{
    // False keeps the program running with the project still open, after a cancel or a failed
    // save.
    if (!closeCurrentProject())
        return false;
    m_context.state.projectActive = false;
    return true;
}

void ProjectCommands::addRecentFile(const QString &fileName)
{
    // A problem storing the list in the settings is reported to the user here rather than
    // returned.
    reportSettingsProblem(m_context, AddRecentFile(m_context.state.recentFiles, fileName, m_context.settings));
    refreshRecentMenu();
}

void ProjectCommands::refreshRecentMenu()
{
    // RefreshRecentMenu tells which entries to show. The host applies them to the menu if it has
    // set the callback.
    const auto shown = wattmark::RefreshRecentMenu(m_context.state.recentFiles);
    if (m_host.showRecentFiles)
        m_host.showRecentFiles(m_context.state.recentFiles, shown);
}

} // namespace wattmark
