; The Windows installer of Vedaris: puts vedaris.exe into Program Files\Vedaris for every user of
; the computer, adds "Ведарис" to the Start menu and registers the uninstaller with Add/Remove
; Programs. "/S" installs and uninstalls without a word, as a school's software deployment
; runs it. Neither touches anything while the program runs: the installer asks for it to be
; closed, or with "/S" fails with exit code 2; the uninstaller asks, or with "/S" closes it the
; way its close box does, and fails with exit code 2 should it not end. Built by makensis (the target `installer`, packaging/windows/Packaging.cmake) with:
;
;   -DVEDARIS_EXE=<vedaris.exe>  -DVEDARIS_VERSION=<x.y.z>  -DVEDARIS_ICON=<.ico>
;   -DVEDARIS_OUTFILE=<setup .exe>
;
; and -INPUTCHARSET UTF8: the names are Cyrillic and this file carries no byte-order mark.

!macro RequireDefine NAME
  !ifndef ${NAME}
    !error "makensis needs -D${NAME}=... (see the top of this file)"
  !endif
!macroend
!insertmacro RequireDefine VEDARIS_EXE
!insertmacro RequireDefine VEDARIS_VERSION
!insertmacro RequireDefine VEDARIS_ICON
!insertmacro RequireDefine VEDARIS_OUTFILE

Unicode true
; The program is 64-bit, so the installer is too: it sees the 64-bit Program Files and registry
; without redirection, and a computer that could not run the program cannot run the installer.
Target amd64-unicode

!define PRODUCT_NAME "Ведарис"
!define PRODUCT_PUBLISHER "Vedaris developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vedaris"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT_NAME}.lnk"

Name "${PRODUCT_NAME}"
OutFile "${VEDARIS_OUTFILE}"
InstallDir "$PROGRAMFILES64\Vedaris"
RequestExecutionLevel admin
; Sharp text on a classroom computer set to a larger scale, rather than a stretched bitmap.
ManifestDPIAware true
SetCompressor /SOLID lzma
ShowInstDetails nevershow
ShowUninstDetails nevershow
; The pages name the program, not the tool that made the installer.
BrandingText "${PRODUCT_NAME} ${VEDARIS_VERSION}"

VIProductVersion "${VEDARIS_VERSION}.0"
VIFileVersion "${VEDARIS_VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Vedaris"
VIAddVersionKey /LANG=0 "FileDescription" "Установка программы ${PRODUCT_NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VEDARIS_VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VEDARIS_VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT_PUBLISHER}"

!include MUI2.nsh
!include LogicLib.nsh
!include WinMessages.nsh
!include FileFunc.nsh

!define MUI_ICON "${VEDARIS_ICON}"
!define MUI_UNICON "${VEDARIS_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\vedaris.exe"
; Started from here the program would run with the installer's administrator rights and switch
; the screen at once: offered, but not ticked.
!define MUI_FINISHPAGE_RUN_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks Russian, as the program and the teachers who install it do.
!insertmacro MUI_LANGUAGE "Russian"

; The running program, as it makes itself known: the single-instance mutex it holds for its
; whole run, in the login's own namespace, and its window's class.
!define PROGRAM_MUTEX "Local\Vedaris.Running"
!define PROGRAM_WINDOW_CLASS "VedarisForm"
!define SYNCHRONIZE 0x00100000
; How long the program gets to end once asked to close, in tenths of a second: a reveal under
; way runs to its end first.
!define CLOSE_PATIENCE 150
!define RUNNING_MESSAGE "Программа ${PRODUCT_NAME} сейчас запущена. Закройте её (клавиша Esc) \
и нажмите «Повтор» или нажмите «Отмена»."
; The exit code of a run that changed nothing because the program runs.
!define EXIT_PROGRAM_RUNNING 2

; The same functions for the installer and the uninstaller, which NSIS keeps apart by the
; prefix "un.".
!macro ProgramFunctions PREFIX
  ; $R0: 1 while the program runs in this login, else 0.
  Function ${PREFIX}ProgramRunning
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${PROGRAM_MUTEX}") p .R1'
    ${If} $R1 P<> 0
      System::Call 'kernel32::CloseHandle(p R1)'
      StrCpy $R0 1
    ${Else}
      StrCpy $R0 0
    ${EndIf}
  FunctionEnd

  ; Asks interactively until the program is closed; $R0 is 0 once it is, 1 if the user gave up.
  Function ${PREFIX}AskToCloseProgram
    ${Do}
      Call ${PREFIX}ProgramRunning
      ${IfThen} $R0 == 0 ${|} ${Break} ${|}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING_MESSAGE}" /SD IDCANCEL IDRETRY +2
      ${Break}
    ${Loop}
  FunctionEnd
!macroend
!insertmacro ProgramFunctions ""
!insertmacro ProgramFunctions "un."

; Closes the running program as its close box does and waits for it to end; $R0 is 0 once it
; has ended, 1 if it still runs.
Function un.CloseProgram
  FindWindow $R2 "${PROGRAM_WINDOW_CLASS}"
  ${If} $R2 <> 0
    SendMessage $R2 ${WM_CLOSE} 0 0 /TIMEOUT=2000
  ${EndIf}
  StrCpy $R3 0
  ${Do}
    Call un.ProgramRunning
    ${IfThen} $R0 == 0 ${|} ${Break} ${|}
    ${IfThen} $R3 >= ${CLOSE_PATIENCE} ${|} ${Break} ${|}
    Sleep 100
    IntOp $R3 $R3 + 1
  ${Loop}
FunctionEnd

Function .onInit
  ; Per machine: the shortcut goes into every user's Start menu.
  SetShellVarContext all
  ${If} ${Silent}
    Call ProgramRunning
  ${Else}
    Call AskToCloseProgram
  ${EndIf}
  ${If} $R0 <> 0
    SetErrorLevel ${EXIT_PROGRAM_RUNNING}
    Quit
  ${EndIf}
FunctionEnd

; The copy of the uninstaller that removes the uninstaller's own file and folder once the
; uninstaller that started it has ended.
!define CLEANUP_OPTION "/CLEANUP"

Function un.onInit
  SetShellVarContext all
  ${GetParameters} $R4
  ClearErrors
  ${GetOptions} $R4 "${CLEANUP_OPTION}" $R5
  ${IfNot} ${Errors}
    Call un.RemoveUninstaller
    Quit
  ${EndIf}
  ; Started in place (the quiet command names its folder with "_?="), the uninstaller cannot
  ; remove its own file, and NSIS's own copy of it in the temporary folder would end at once
  ; with exit code 0, whatever became of the uninstallation. So it runs a copy itself, waits
  ; for it and ends with its exit code; only the uninstaller's file and folder are left then,
  ; for a second copy to remove once this one has ended.
  ${If} $EXEDIR == $INSTDIR
    CopyFiles /SILENT "$EXEPATH" "$TEMP\vedaris-uninstall.exe"
    ${If} ${Silent}
      ExecWait '"$TEMP\vedaris-uninstall.exe" /S _?=$INSTDIR' $0
    ${Else}
      ExecWait '"$TEMP\vedaris-uninstall.exe" _?=$INSTDIR' $0
    ${EndIf}
    ${If} $0 == 0
      Exec '"$TEMP\vedaris-uninstall.exe" /S ${CLEANUP_OPTION} _?=$INSTDIR'
    ${Else}
      Delete "$TEMP\vedaris-uninstall.exe"
    ${EndIf}
    SetErrorLevel $0
    Quit
  ${EndIf}
  ${If} ${Silent}
    Call un.CloseProgram
  ${Else}
    Call un.AskToCloseProgram
  ${EndIf}
  ${If} $R0 <> 0
    SetErrorLevel ${EXIT_PROGRAM_RUNNING}
    Quit
  ${EndIf}
FunctionEnd

; The second copy's work: the uninstaller's file as soon as the one that ran it has ended, then
; the folder if it is empty, then this copy's own file when Windows next starts.
Function un.RemoveUninstaller
  StrCpy $R3 0
  ${Do}
    Delete "$INSTDIR\uninstall.exe"
    ${IfNotThen} ${FileExists} "$INSTDIR\uninstall.exe" ${|} ${Break} ${|}
    ${IfThen} $R3 >= ${CLOSE_PATIENCE} ${|} ${Break} ${|}
    Sleep 100
    IntOp $R3 $R3 + 1
  ${Loop}
  RMDir "$INSTDIR"
  Delete /REBOOTOK "$EXEPATH"
FunctionEnd

; A program file that cannot be written (the program still running on another account, say)
; fails the installation: a silent install would otherwise skip it, keep the old program and
; report success.
AllowSkipFiles off

Section "Vedaris"
  SetOutPath "$INSTDIR"
  File "/oname=vedaris.exe" "${VEDARIS_EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "${SHORTCUT}" "$INSTDIR\vedaris.exe" "" "$INSTDIR\vedaris.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VEDARIS_VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PRODUCT_PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vedaris.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size Add/Remove Programs shows, in KiB.
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  ; The program file first: while it cannot go (the guardian that the program leaves beside
  ; itself ends a moment after it), nothing else is touched and the uninstallation fails.
  StrCpy $R3 0
  ${Do}
    Delete "$INSTDIR\vedaris.exe"
    ${IfNotThen} ${FileExists} "$INSTDIR\vedaris.exe" ${|} ${Break} ${|}
    ${If} $R3 >= ${CLOSE_PATIENCE}
      SetErrorLevel ${EXIT_PROGRAM_RUNNING}
      Abort "Файл $INSTDIR\vedaris.exe не удаётся удалить."
    ${EndIf}
    Sleep 100
    IntOp $R3 $R3 + 1
  ${Loop}
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever someone put there besides the program stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
