#include "WindowsPort.h"

#include <algorithm>
#include <climits>

namespace {

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

// Puts back the settings and timeouts found at the open once pending output has gone. The results are
// ignored: a port that cannot take its old settings any more is closed all the same.
void Restore(HANDLE handle, const DCB& state, const COMMTIMEOUTS& timeouts)
{
    FlushFileBuffers(handle);
    DCB restored = state;
    SetCommState(handle, &restored);
    COMMTIMEOUTS restoredTimeouts = timeouts;
    SetCommTimeouts(handle, &restoredTimeouts);
}

// The system's text of `systemError` in `language` (0: the user's), without its closing line break;
// the empty text when the system has none in that language.
std::string SystemText(int systemError, DWORD language)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(systemError), language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? Utf8(text, static_cast<int>(length)) : std::string();
    LocalFree(text);
    // The system ends its texts with a line break.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message;
}

std::string ErrorNumberText(int systemError)
{
    return "error " + std::to_string(static_cast<unsigned long>(systemError));
}

}  // namespace

TOpenFailureKind OpenFailureKind(int systemError)
{
    switch (systemError) {
    // Windows answers "access denied" to an open of a port that another program holds.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY: return TOpenFailureKind::Busy;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_UNIT: return TOpenFailureKind::Missing;
    default: return TOpenFailureKind::Other;
    }
}

std::string SystemErrorText(int systemError)
{
    if (systemError == 0)
        return {};
    const std::string message = SystemText(systemError, 0);
    return message.empty() ? ErrorNumberText(systemError) : message;
}

std::string EnglishSystemErrorText(int systemError)
{
    if (systemError == 0)
        return {};
    // A Windows installed without its English texts answers in its own language: the texts of the
    // user's are better than a bare number.
    std::string message = SystemText(systemError, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    if (message.empty())
        message = SystemText(systemError, 0);
    return message.empty() ? ErrorNumberText(systemError) : message;
}

DCB LineSettings(const DCB& found, int baudRate)
{
    DCB next = found;
    next.DCBlength = sizeof(DCB);
    next.BaudRate = static_cast<DWORD>(baudRate);
    next.ByteSize = 8;
    next.Parity = NOPARITY;
    next.StopBits = ONESTOPBIT;
    next.fBinary = TRUE;
    next.fParity = FALSE;
    next.fOutxCtsFlow = FALSE;
    next.fOutxDsrFlow = FALSE;
    next.fDtrControl = DTR_CONTROL_ENABLE;
    next.fDsrSensitivity = FALSE;
    next.fOutX = FALSE;
    next.fInX = FALSE;
    next.fErrorChar = FALSE;
    next.fNull = FALSE;
    next.fRtsControl = RTS_CONTROL_ENABLE;
    next.fAbortOnError = FALSE;
    return next;
}

bool LineSettingsTaken(const DCB& wanted, const DCB& got)
{
    return got.BaudRate == wanted.BaudRate && got.ByteSize == wanted.ByteSize && got.Parity == wanted.Parity &&
           got.StopBits == wanted.StopBits && got.fOutxCtsFlow == wanted.fOutxCtsFlow &&
           got.fOutxDsrFlow == wanted.fOutxDsrFlow && got.fOutX == wanted.fOutX && got.fInX == wanted.fInX &&
           got.fRtsControl != RTS_CONTROL_HANDSHAKE && got.fDtrControl != DTR_CONTROL_HANDSHAKE;
}

COMMTIMEOUTS ExchangeTimeouts()
{
    COMMTIMEOUTS timeouts{};
    // MAXDWORD with both read totals 0: a read returns at once with what has arrived.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = 0;
    timeouts.ReadTotalTimeoutConstant = 0;
    timeouts.WriteTotalTimeoutMultiplier = 0;
    timeouts.WriteTotalTimeoutConstant = TWindowsPort::WriteStallMs;
    return timeouts;
}

TWindowsPort::~TWindowsPort()
{
    Close();
}

bool TWindowsPort::Fail(TPortError error, int systemError)
{
    Error = error;
    SystemError = systemError;
    return false;
}

bool TWindowsPort::Open(const std::string& path, int baudRate)
{
    // The system would read such a name only up to its NUL, which may be another port.
    if (path.empty() || path.find('\0') != std::string::npos)
        return Fail(peCannotOpen, ERROR_FILE_NOT_FOUND);
    // No sharing: while this handle lives, every other open of the port is refused.
    const HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Fail(peCannotOpen, static_cast<int>(GetLastError()));
    const auto failClosed = [handle, this](TPortError error, int systemError) {
        CloseHandle(handle);
        return Fail(error, systemError);
    };

    DCB found{};
    found.DCBlength = sizeof(DCB);
    COMMTIMEOUTS foundTimeouts{};
    if (GetFileType(handle) != FILE_TYPE_CHAR || !GetCommState(handle, &found) ||
        !GetCommTimeouts(handle, &foundTimeouts))
        return failClosed(peCannotReadState, static_cast<int>(GetLastError()));
    if (baudRate <= 0)
        return failClosed(peInvalidSettings, 0);

    DCB line = LineSettings(found, baudRate);
    DCB taken{};
    taken.DCBlength = sizeof(DCB);
    if (!SetCommState(handle, &line) || !GetCommState(handle, &taken) || !LineSettingsTaken(line, taken)) {
        const int reason = static_cast<int>(GetLastError());
        Restore(handle, found, foundTimeouts);
        return failClosed(peFailedToSetState, reason);
    }
    COMMTIMEOUTS timeouts = ExchangeTimeouts();
    if (!SetCommTimeouts(handle, &timeouts)) {
        const int reason = static_cast<int>(GetLastError());
        Restore(handle, found, foundTimeouts);
        return failClosed(peFailedToSetTimeouts, reason);
    }

    // A read gives what arrived since this open, not what waited in the driver before it.
    PurgeComm(handle, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
    Handle = handle;
    SavedState = found;
    SavedTimeouts = foundTimeouts;
    Current = taken;
    Error = peNone;
    SystemError = 0;
    return true;
}

void TWindowsPort::Close()
{
    if (!IsOpen())
        return;
    Restore(Handle, SavedState, SavedTimeouts);
    CloseHandle(Handle);
    Handle = INVALID_HANDLE_VALUE;
}

TPortRead TWindowsPort::Read(char* buffer, int count)
{
    if (!IsOpen() || count <= 0)
        return {};
    DWORD got = 0;
    // A read with a zero timeout fails only when the device is gone (an adapter unplugged).
    if (!ReadFile(Handle, buffer, static_cast<DWORD>(count), &got, nullptr))
        return {0, true, static_cast<int>(GetLastError())};
    return {static_cast<int>(got), false, 0};
}

TPortWrite TWindowsPort::Write(const char* data, std::size_t count)
{
    if (!IsOpen())
        return {};
    while (count > 0) {
        // Each call waits at most WriteStallMs (the write timeout) and may take only a part.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, INT_MAX));
        DWORD written = 0;
        if (!WriteFile(Handle, data, chunk, &written, nullptr))
            return {false, true, static_cast<int>(GetLastError())};
        if (written == 0)
            return {};
        data += written;
        count -= written;
    }
    return {true, false, 0};
}
