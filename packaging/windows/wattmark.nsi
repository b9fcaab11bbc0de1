; The Wattmark installer for Windows. scripts/windows/package runs makensis with:
;   VERSION   the program's version ("1.01.03")
;   STAGE     the program folder to install (cmake --install of the Windows build)
;   FILES     an include file that installs STAGE's files (File lines, by folder)
;   REMOVE    an include file that deletes exactly those files and their folders
;   OUTFILE   the installer to write
;
; The user chooses per user (no administrator rights; HKCU and the user's programs folder) or all
; users (HKLM, Program Files); /S installs silently, /CurrentUser or /AllUsers choose without a
; page. The uninstaller removes the files it installed, the Start menu entry, the project type and
; its own entry; the user's projects and settings stay.

; A 64-bit installer: the program is 64-bit, and so it runs where only 64-bit programs can.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma

!define PRODUCT "Quenvar Wattmark"
!define PROGRAM_KEY "Software\Quenvar\Wattmark"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenvar.Wattmark"
!define PROJECT_TYPE "Quenvar.Wattmark.Project"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Quenvar\Wattmark"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${PROGRAM_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${PROGRAM_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"

!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${STAGE}\..\wattmark.ico"
!define MUI_UNICON "${STAGE}\..\wattmark.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\wattmark.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "Quenvar"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Quenvar"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${PRODUCT} needs 64-bit Windows." /SD IDOK
        Abort
    ${EndIf}
    SetRegView 64
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    SetRegView 64
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Wattmark" SectionProgram
    SectionIn RO
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\wattmark.exe"

    ; The project files: a double click opens them in the program, with its icon.
    WriteRegStr SHCTX "Software\Classes\.QVX" "" "${PROJECT_TYPE}"
    WriteRegStr SHCTX "Software\Classes\${PROJECT_TYPE}" "" "Wattmark-Projekt"
    WriteRegStr SHCTX "Software\Classes\${PROJECT_TYPE}\DefaultIcon" "" '"$INSTDIR\wattmark.exe",0'
    WriteRegStr SHCTX "Software\Classes\${PROJECT_TYPE}\shell\open\command" "" '"$INSTDIR\wattmark.exe" "%1"'

    WriteRegStr SHCTX "${PROGRAM_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${PROGRAM_KEY}" "InstallMode" "$MultiUser.InstallMode"

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Quenvar"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\wattmark.exe",0'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1

    ; Explorer shows the new file type's icon at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    !include "${REMOVE}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    RMDir "$INSTDIR\.."

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"

    ; The project type goes only while it is still ours.
    ReadRegStr $0 SHCTX "Software\Classes\.QVX" ""
    StrCmp $0 "${PROJECT_TYPE}" 0 +2
        DeleteRegKey SHCTX "Software\Classes\.QVX"
    DeleteRegKey SHCTX "Software\Classes\${PROJECT_TYPE}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    DeleteRegKey SHCTX "${PROGRAM_KEY}"
    DeleteRegKey /ifempty SHCTX "Software\Quenvar"

    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
