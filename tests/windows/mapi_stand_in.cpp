// A stand-in for the system's MAPI32.DLL, for the tests of the Windows program's mail hand-over.
// Put beside the program, it is found before the system's. MAPISendMail writes what it received
// to the file named by WATTMARK_MAPI_RECORD, one field a line, and returns the number in
// WATTMARK_MAPI_RESULT (0 when unset). Built without the entry (-DWITHOUT_SEND_MAIL) it stands
// for a mail library that lacks it.

#include <windows.h>

#include <mapi.h>

#include <cstdio>
#include <cstdlib>

#ifndef WITHOUT_SEND_MAIL
static const char *text(const char *value)
{
    return value ? value : "(none)";
}

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE session, ULONG_PTR parent, lpMapiMessage message, FLAGS flags, ULONG reserved)
{
    const char *recordPath = std::getenv("WATTMARK_MAPI_RECORD");
    const char *result = std::getenv("WATTMARK_MAPI_RESULT");
    FILE *record = recordPath ? std::fopen(recordPath, "wb") : nullptr;
    if (record) {
        ULONG i;
        std::fprintf(record, "session=%lu\nparent=%s\nflags=%lu\nreserved=%lu\n", (unsigned long)session,
                     parent ? "window" : "none", (unsigned long)flags, (unsigned long)reserved);
        std::fprintf(record, "subject=%s\ntext=%s\n", text(message->lpszSubject), text(message->lpszNoteText));
        std::fprintf(record, "originator=%s\n", message->lpOriginator ? "given" : "none");
        std::fprintf(record, "recipients=%lu\n", (unsigned long)message->nRecipCount);
        for (i = 0; i < message->nRecipCount; ++i)
            std::fprintf(record, "recipient=%lu|%s|%s\n", (unsigned long)message->lpRecips[i].ulRecipClass,
                         text(message->lpRecips[i].lpszName), text(message->lpRecips[i].lpszAddress));
        std::fprintf(record, "files=%lu\n", (unsigned long)message->nFileCount);
        for (i = 0; i < message->nFileCount; ++i)
            std::fprintf(record, "file=%ld|%s|%s\n", (long)message->lpFiles[i].nPosition,
                         text(message->lpFiles[i].lpszPathName), text(message->lpFiles[i].lpszFileName));
        std::fclose(record);
    }
    return result ? ULONG(std::strtoul(result, nullptr, 10)) : 0;
}
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return TRUE;
}
