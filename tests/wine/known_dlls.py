"""The DLLs that Windows 10 always takes from System32, whatever lies beside a
program: its Known DLLs (the registry's Session Manager\\KnownDLLs), and what
they import, which comes from System32 with them. Lower case."""

KNOWN_DLLS = {
    "advapi32.dll", "clbcatq.dll", "combase.dll", "comdlg32.dll", "coml2.dll", "difxapi.dll",
    "gdi32.dll", "gdiplus.dll", "imagehlp.dll", "imm32.dll", "kernel32.dll", "msctf.dll",
    "msvcrt.dll", "normaliz.dll", "nsi.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll", "sechost.dll", "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "wldap32.dll", "wow64.dll", "wow64cpu.dll", "wow64win.dll", "ws2_32.dll",
    # Their own imports, and ntdll.dll, which every process has before anything else.
    "ntdll.dll", "kernelbase.dll", "win32u.dll", "gdi32full.dll", "msvcp_win.dll",
    "ucrtbase.dll", "bcryptprimitives.dll",
}
