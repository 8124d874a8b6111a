; The Windows installer of Vedaris: puts vedaris.exe into Program Files\Vedaris for every user of
; the computer, adds "Ведарис" to the Start menu and registers the uninstaller with Add/Remove
; Programs. "/S" installs and uninstalls without a word, as a school's software deployment
; runs it. Built by makensis (the target `installer`, packaging/windows/Packaging.cmake) with:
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

VIProductVersion "${VEDARIS_VERSION}.0"
VIFileVersion "${VEDARIS_VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Vedaris"
VIAddVersionKey /LANG=0 "FileDescription" "Установка программы ${PRODUCT_NAME}"
VIAddVersionKey /LANG=0 "CompanyName" "${PRODUCT_PUBLISHER}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VEDARIS_VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VEDARIS_VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PRODUCT_PUBLISHER}"

!include MUI2.nsh

!define MUI_ICON "${VEDARIS_ICON}"
!define MUI_UNICON "${VEDARIS_ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\vedaris.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks Russian, as the program and the teachers who install it do.
!insertmacro MUI_LANGUAGE "Russian"

Function .onInit
  ; Per machine: the shortcut goes into every user's Start menu.
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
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
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size Add/Remove Programs shows, in KiB.
  SectionGetSize 0 $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\vedaris.exe"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever someone put there besides the program stays.
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
