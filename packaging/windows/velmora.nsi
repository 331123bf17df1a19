; Velmora's installer for Windows: a per-user install, no administrator
; rights asked, into %LOCALAPPDATA%\Programs\Velmora, with a Start-menu
; shortcut, an entry in Settings > Apps that uninstalls it and, unless the
; user unticks it, the folder on the user's Path for velmora-cli. Chinese and
; English pages; /S installs, and uninstalls, silently.
;
; Nothing is replaced or removed while one of the programs runs from the
; folder: the user is asked to close it (Retry / Cancel), and a silent run
; ends with status 2 having changed nothing. A file that cannot be written
; ends the install with an error, never with the finish page.
;
; scripts/package-windows.sh builds it; the values come from there:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.1 -DSOURCE_DIR=<repository>
;            -DBIN_DIR=<folder of the stripped .exe files, LICENSE.txt,
;                       THIRD-PARTY.txt and opencc\ with the dictionaries>
;            -DOUTFILE=<setup.exe> packaging/windows/velmora.nsi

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
; The longest Path read or written whole: NSIS strings hold NSIS_MAX_STRLEN
; characters with their end, and a value that fills the buffer may have been
; cut. A longer Path is left as it is rather than shortened.
!define /math PATH_MAX_LENGTH ${NSIS_MAX_STRLEN} - 2

; One name on every page, in the title bar and in Settings > Apps.
Name "${PRODUCT} ${SHORTCUT_NAME}"
BrandingText "${PRODUCT} ${SHORTCUT_NAME} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmora"
; A second install goes where the first went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
; A file that cannot be written is not skipped: Retry or Cancel, and Cancel
; ends the install as failed.
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${SHORTCUT_NAME} ${VERSION} Setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "MIT License"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"

!define MUI_ICON "${SOURCE_DIR}\win32\velmora.ico"
!define MUI_UNICON "${SOURCE_DIR}\win32\velmora.ico"
!define MUI_ABORTWARNING

; The language chosen is kept with the uninstall entry, so the uninstaller
; speaks it too and removing the entry removes it.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
; Both languages in the chooser whatever the system's code page. It comes
; before either is chosen, so it speaks both.
!define MUI_LANGDLL_ALLLANGUAGES
!define MUI_LANGDLL_WINDOWTITLE "安装语言 / Installer Language"
!define MUI_LANGDLL_INFO "请选择安装程序的语言。$\r$\nPlease select a language."

!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"

!insertmacro MUI_PAGE_WELCOME
; The stock Chinese text names a button, 我同意, that the page does not have.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenseBottom)"
!insertmacro MUI_PAGE_LICENSE "${BIN_DIR}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first is the default where the system's language is neither.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_RESERVEFILE_LANGDLL

LangString LicenseBottom ${LANG_SIMPCHINESE} "如果接受许可证的条款，请单击 [我接受(I)] 继续。必须接受许可证才能安装 $(^NameDA)。"
LangString LicenseBottom ${LANG_ENGLISH} "If you accept the terms of the licence, click I Agree to continue. You must accept the licence to install $(^NameDA)."
; NSIS's own Chinese text names the buttons in English.
LangString ^FileError_NoIgnore ${LANG_SIMPCHINESE} "无法写入文件：$\r$\n$\t“$0”$\r$\n单击 [重试] 再次写入，或单击 [取消] 停止安装。"

LangString SectionProgram ${LANG_SIMPCHINESE} "${SHORTCUT_NAME}"
LangString SectionProgram ${LANG_ENGLISH} "${SHORTCUT_NAME} (Velmora)"
LangString SectionProgramText ${LANG_SIMPCHINESE} "velmora.exe 和 velmora-cli.exe，以及「开始」菜单中的 ${SHORTCUT_NAME}。"
LangString SectionProgramText ${LANG_ENGLISH} "velmora.exe and velmora-cli.exe, and ${SHORTCUT_NAME} in the Start menu."
LangString SectionPath ${LANG_SIMPCHINESE} "将 velmora-cli 添加到 PATH"
LangString SectionPath ${LANG_ENGLISH} "Add velmora-cli to the PATH"
LangString SectionPathText ${LANG_SIMPCHINESE} "把安装文件夹加入当前用户的 Path 环境变量，在新打开的命令提示符中即可输入 velmora-cli。卸载时移除。"
LangString SectionPathText ${LANG_ENGLISH} "Adds the install folder to your user Path, so that a new Command Prompt runs velmora-cli. Removed on uninstall."

LangString ProgramInUse ${LANG_SIMPCHINESE} "$R0 正在运行，无法替换。$\r$\n$\r$\n请关闭 ${SHORTCUT_NAME} 的所有窗口（以及正在运行 velmora-cli 的命令提示符），然后单击 [重试]。单击 [取消] 则不做任何更改，退出安装。"
LangString ProgramInUse ${LANG_ENGLISH} "$R0 is running and cannot be replaced.$\r$\n$\r$\nClose every ${SHORTCUT_NAME} window (and any Command Prompt running velmora-cli), then click Retry. Cancel leaves everything as it is and ends the setup."
LangString un.ProgramInUse ${LANG_SIMPCHINESE} "$R0 正在运行，无法删除。$\r$\n$\r$\n请关闭 ${SHORTCUT_NAME} 的所有窗口（以及正在运行 velmora-cli 的命令提示符），然后单击 [重试]。单击 [取消] 则不做任何更改，退出卸载。"
LangString un.ProgramInUse ${LANG_ENGLISH} "$R0 is running and cannot be removed.$\r$\n$\r$\nClose every ${SHORTCUT_NAME} window (and any Command Prompt running velmora-cli), then click Retry. Cancel leaves everything as it is and ends the uninstall."
LangString ProgramInUseDetail ${LANG_SIMPCHINESE} "$R0 正在运行：未做任何更改。"
LangString ProgramInUseDetail ${LANG_ENGLISH} "$R0 is running: nothing was changed."
LangString UninstallerCannotWrite ${LANG_SIMPCHINESE} "无法写入卸载程序：$\r$\n$\t“$INSTDIR\${UNINSTALLER}”"
LangString UninstallerCannotWrite ${LANG_ENGLISH} "Cannot write the uninstaller:$\r$\n$\t“$INSTDIR\${UNINSTALLER}”"
LangString PathTooLong ${LANG_SIMPCHINESE} "当前用户的 Path 环境变量太长（安装程序最多处理 ${PATH_MAX_LENGTH} 个字符），为免截断，未做更改。$\r$\n$\r$\n如需在命令提示符中使用 velmora-cli，请手动把以下文件夹加入 Path：$\r$\n$INSTDIR"
LangString PathTooLong ${LANG_ENGLISH} "Your user Path is too long for the setup to change (it handles up to ${PATH_MAX_LENGTH} characters), so it was left as it is rather than cut.$\r$\n$\r$\nTo run velmora-cli from a Command Prompt, add this folder to your Path yourself:$\r$\n$INSTDIR"
LangString PathNotWritten ${LANG_SIMPCHINESE} "无法写入当前用户的 Path 环境变量，velmora-cli 未加入 PATH。"
LangString PathNotWritten ${LANG_ENGLISH} "Your user Path could not be written; velmora-cli was not added to the PATH."
LangString PathNotRemoved ${LANG_SIMPCHINESE} "当前用户的 Path 环境变量太长或无法写入，未做更改。请手动从 Path 中删除：$\r$\n$5"
LangString PathNotRemoved ${LANG_ENGLISH} "Your user Path is too long to change whole, or could not be written, so it was left as it is. Remove this folder from it yourself:$\r$\n$5"

; Our programs in $INSTDIR that Windows will not let us open for writing,
; which is what a running program (velmora.exe, or velmora-cli.exe in a
; Command Prompt) holds: the first such name in $R0, or "" when none. Asking
; the files, rather than looking for a window, finds every running copy of
; any version, and none that runs from elsewhere.
!macro PROGRAM_IN_USE_CHECK NAME
    ${If} $R0 == ""
    ${AndIf} ${FileExists} "$INSTDIR\${NAME}"
        ClearErrors
        FileOpen $R1 "$INSTDIR\${NAME}" a
        ${If} ${Errors}
            StrCpy $R0 "${NAME}"
        ${Else}
            FileClose $R1
        ${EndIf}
    ${EndIf}
!macroend

; Until none of our programs runs: Retry asks again; Cancel, and a silent
; run, end with nothing changed (status 2).
!macro WAIT_FOR_PROGRAMS MESSAGE
    ${Do}
        StrCpy $R0 ""
        !insertmacro PROGRAM_IN_USE_CHECK "velmora.exe"
        !insertmacro PROGRAM_IN_USE_CHECK "velmora-cli.exe"
        ${If} $R0 == ""
            ${ExitDo}
        ${EndIf}
        ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${MESSAGE})" /SD IDCANCEL IDRETRY`
            Abort "$(ProgramInUseDetail)"
        ${EndIf}
    ${Loop}
!macroend

; A program started between the check and its removal still stops the
; uninstall, before the rest goes.
!macro REMOVE_PROGRAM NAME
    ClearErrors
    Delete "$INSTDIR\${NAME}"
    ${If} ${Errors}
        StrCpy $R0 "${NAME}"
        MessageBox MB_OK|MB_ICONSTOP "$(un.ProgramInUse)" /SD IDOK
        Abort "$(ProgramInUseDetail)"
    ${EndIf}
!macroend

!macro PATH_FUNCTIONS UN
; The user's Path as it is stored (%...% unexpanded) in $0, and in $1 "ok",
; "absent" or "unreadable": there but too long to be read whole, or not text.
Function ${UN}ReadUserPath
    ClearErrors
    ReadRegStr $0 HKCU "Environment" "Path"
    ${If} ${Errors}
        StrCpy $0 ""
        StrCpy $1 "absent"
        StrCpy $2 0
        ${Do}
            ClearErrors
            EnumRegValue $3 HKCU "Environment" $2
            ${If} ${Errors}
            ${OrIf} $3 == ""
                ${ExitDo}
            ${EndIf}
            ${If} $3 == "Path"
                StrCpy $1 "unreadable"
                ${ExitDo}
            ${EndIf}
            IntOp $2 $2 + 1
        ${Loop}
    ${Else}
        StrLen $2 $0
        ${If} $2 > ${PATH_MAX_LENGTH}
            StrCpy $1 "unreadable"
        ${Else}
            StrCpy $1 "ok"
        ${EndIf}
    ${EndIf}
FunctionEnd

; $0 without the entries that are the folder $5 (in any case, with or without
; a closing backslash) in $6, every other entry as it was; in $7 how many
; went.
Function ${UN}PathWithout
    StrLen $R1 $0
    StrCpy $R2 0
    StrCpy $R3 0
    StrCpy $R5 0
    StrCpy $6 ""
    StrCpy $7 0
    ${Do}
        ${If} $R3 < $R1
            StrCpy $R4 $0 1 $R3
        ${Else}
            StrCpy $R4 ";"
        ${EndIf}
        ${If} $R4 == ";"
            IntOp $R6 $R3 - $R2
            ${If} $R6 > 0
                StrCpy $R7 $0 $R6 $R2
            ${Else}
                StrCpy $R7 ""
            ${EndIf}
            ${If} $R7 == $5
            ${OrIf} $R7 == "$5\"
                IntOp $7 $7 + 1
            ${Else}
                ${If} $R5 > 0
                    StrCpy $6 "$6;"
                ${EndIf}
                StrCpy $6 "$6$R7"
                IntOp $R5 $R5 + 1
            ${EndIf}
            IntOp $R2 $R3 + 1
        ${EndIf}
        IntOp $R3 $R3 + 1
    ${LoopUntil} $R3 > $R1
FunctionEnd

; Takes the folder an install added, $5, off the user's Path again, and the
; note that it did. Entries the user made stay, and so does a Path too long
; to change whole.
Function ${UN}RemoveFromUserPath
    ${If} $5 == ""
        Return
    ${EndIf}
    Call ${UN}ReadUserPath
    ${If} $1 == "unreadable"
        DetailPrint "$(PathNotRemoved)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathNotRemoved)" /SD IDOK
        Return
    ${EndIf}
    Call ${UN}PathWithout
    ${If} $7 > 0
        ClearErrors
        ${If} $6 == ""
            DeleteRegValue HKCU "Environment" "Path"
        ${Else}
            WriteRegExpandStr HKCU "Environment" "Path" $6
        ${EndIf}
        ${If} ${Errors}
            DetailPrint "$(PathNotRemoved)"
            MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathNotRemoved)" /SD IDOK
            Return
        ${EndIf}
        SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=1000
    ${EndIf}
    DeleteRegValue HKCU "${UNINSTALL_KEY}" "PathEntry"
FunctionEnd
!macroend

!insertmacro PATH_FUNCTIONS ""
!insertmacro PATH_FUNCTIONS "un."

; Puts $INSTDIR at the end of the user's Path, once, as REG_EXPAND_SZ so that
; the %...% in other entries still expand, and notes in the uninstall entry
; that it did, so that the uninstaller takes away this entry and no other.
Function AddToUserPath
    Call ReadUserPath
    ${If} $1 == "unreadable"
        DetailPrint "$(PathTooLong)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
        Return
    ${EndIf}
    StrCpy $5 $INSTDIR
    Call PathWithout
    ${If} $7 > 0
        Return
    ${EndIf}
    StrLen $R1 $0
    StrLen $R2 $INSTDIR
    IntOp $R3 $R1 + $R2
    IntOp $R3 $R3 + 1
    ${If} $R3 > ${PATH_MAX_LENGTH}
        DetailPrint "$(PathTooLong)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
        Return
    ${EndIf}
    StrCpy $R4 $0 1 -1
    ${If} $0 == ""
    ${OrIf} $R4 == ";"
        StrCpy $6 "$0$INSTDIR"
    ${Else}
        StrCpy $6 "$0;$INSTDIR"
    ${EndIf}
    ClearErrors
    WriteRegExpandStr HKCU "Environment" "Path" $6
    ${If} ${Errors}
        DetailPrint "$(PathNotWritten)"
        MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathNotWritten)" /SD IDOK
        Return
    ${EndIf}
    WriteRegStr HKCU "${UNINSTALL_KEY}" "PathEntry" $INSTDIR
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=1000
FunctionEnd

Function .onInit
    SetShellVarContext current
    !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Section "$(SectionProgram)" SectionProgram
    SectionIn RO
    !insertmacro WAIT_FOR_PROGRAMS ProgramInUse
    SetOutPath "$INSTDIR"
    File "${BIN_DIR}\velmora.exe"
    File "${BIN_DIR}\velmora-cli.exe"
    File "${BIN_DIR}\LICENSE.txt"
    File "${BIN_DIR}\THIRD-PARTY.txt"
    ; The programs look for the dictionaries of the Traditional characters
    ; in opencc\ beside them.
    SetOutPath "$INSTDIR\opencc"
    File "${BIN_DIR}\opencc\STPhrases.ocd2"
    File "${BIN_DIR}\opencc\STCharacters.ocd2"
    File "${BIN_DIR}\opencc\TWVariants.ocd2"
    File "${BIN_DIR}\opencc\HKVariants.ocd2"
    SetOutPath "$INSTDIR"
    ; Versions up to 1.0.1 installed the licence without an extension.
    Delete "$INSTDIR\LICENSE"
    ClearErrors
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$(UninstallerCannotWrite)" /SD IDOK
        Abort "$(UninstallerCannotWrite)"
    ${EndIf}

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

Section "$(SectionPath)" SectionPath
    ; The entry an earlier install added for a folder the program has left.
    ReadRegStr $5 HKCU "${UNINSTALL_KEY}" "PathEntry"
    ${If} $5 != $INSTDIR
        Call RemoveFromUserPath
    ${EndIf}
    Call AddToUserPath
SectionEnd

; With the option unticked, the entry an earlier install added goes.
Section "-Path entry of an earlier install"
    ${IfNot} ${SectionIsSelected} ${SectionPath}
        ReadRegStr $5 HKCU "${UNINSTALL_KEY}" "PathEntry"
        Call RemoveFromUserPath
    ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "$(SectionProgramText)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "$(SectionPathText)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
    SetShellVarContext current
    !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; Removes what the installer put there and nothing else: the named files, the
; folder once it is empty (anything a user put in it stays, and so does the
; folder), the shortcut, the Path entry it added and the uninstall entry. The
; names a user kept, in %APPDATA%\velmora\favourites.txt, are the user's and
; stay too. While a program runs, nothing goes.
Section "Uninstall"
    !insertmacro WAIT_FOR_PROGRAMS un.ProgramInUse
    !insertmacro REMOVE_PROGRAM "velmora.exe"
    !insertmacro REMOVE_PROGRAM "velmora-cli.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\THIRD-PARTY.txt"
    Delete "$INSTDIR\opencc\STPhrases.ocd2"
    Delete "$INSTDIR\opencc\STCharacters.ocd2"
    Delete "$INSTDIR\opencc\TWVariants.ocd2"
    Delete "$INSTDIR\opencc\HKVariants.ocd2"
    RMDir "$INSTDIR\opencc"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"

    ReadRegStr $5 HKCU "${UNINSTALL_KEY}" "PathEntry"
    Call un.RemoveFromUserPath
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
