; Velmora's installer for Windows: a per-user install, no administrator
; rights asked, into %LOCALAPPDATA%\Programs\Velmora, with a Start-menu
; shortcut and an entry in Settings > Apps that uninstalls it. Chinese and
; English pages; /S installs, and uninstalls, silently.
;
; scripts/package-windows.sh builds it; the values come from there:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.1 -DSOURCE_DIR=<repository>
;            -DBIN_DIR=<folder of the stripped .exe files> -DOUTFILE=<setup.exe>
;            packaging/windows/velmora.nsi

!ifndef VERSION
    !error "makensis needs -DVERSION (see scripts/package-windows.sh)"
!endif
!ifndef SOURCE_DIR
    !error "makensis needs -DSOURCE_DIR (see scripts/package-windows.sh)"
!endif
!ifndef BIN_DIR
    !error "makensis needs -DBIN_DIR (see scripts/package-windows.sh)"
!endif
!ifndef OUTFILE
    !error "makensis needs -DOUTFILE (see scripts/package-windows.sh)"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Velmora"
; The title of the program's main menu, and so the shortcut's name.
!define SHORTCUT_NAME "姓名地名生成器"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define UNINSTALLER "uninstall.exe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmora"
; A second install goes where the first went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${SOURCE_DIR}\win32\velmora.ico"
!define MUI_UNICON "${SOURCE_DIR}\win32\velmora.ico"
!define MUI_ABORTWARNING

; The language chosen is kept with the uninstall entry, so the uninstaller
; speaks it too and removing the entry removes it.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
; Both languages in the chooser whatever the system's code page.
!define MUI_LANGDLL_ALLLANGUAGES

!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE_DIR}\LICENSE"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the default where the system's language is neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

Function .onInit
    SetShellVarContext current
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "Velmora"
    SetOutPath "$INSTDIR"
    File "${BIN_DIR}\velmora.exe"
    File "${BIN_DIR}\velmora-cli.exe"
    File "${SOURCE_DIR}\LICENSE"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    CreateShortcut "$SMPROGRAMS\${SHORTCUT_NAME}.lnk" "$INSTDIR\velmora.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${SHORTCUT_NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as Settings > Apps reads it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
    SetShellVarContext current
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; Removes what the installer put there and nothing else: the named files, the
; folder once it is empty (anything a user put in it stays, and so does the
; folder), the shortcut and the uninstall entry. The names a user kept, in
; %APPDATA%\velmora\favourites.txt, are the user's and stay too.
Section "Uninstall"
    Delete "$INSTDIR\velmora.exe"
    Delete "$INSTDIR\velmora-cli.exe"
    Delete "$INSTDIR\LICENSE"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"

    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
