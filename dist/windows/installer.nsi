; The Windows installer of the Nimbrel-K5 Programmer (NSIS). scripts/package --windows stages the
; programs with the DLLs they load and calls makensis with:
;   -DVERSION=1.1 -DMAKER=Veltrona -DPROFILE_TYPE=Veltrona.NimbrelK5Profile -DSTAGE=<staged folder>
;   -DOUTFILE=<setup.exe> -DLANGUAGES=<languages.nsh>
; LANGUAGES holds the languages beside English, made from dist/languages/ (dist/Languages.cmake).
; Silent with /S; the uninstaller likewise.

; A 64-bit installer for the 64-bit programs.
Target amd64-unicode
!include "x64.nsh"

!define PRODUCT "Nimbrel-K5 Programmer"
!define PROGRAM "nimbrel-k5-programmer.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\NimbrelK5Programmer"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

; The languages the programs speak; the dialog at the start offers them, the user's own first.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LangString PROFILE_DESCRIPTION ${LANG_ENGLISH} "Nimbrel-K5 sonde profile"
; The language dialog asks in the user's own language, which NSIS has chosen from the system before it.
LangString LANGUAGE_TITLE ${LANG_ENGLISH} "Installer Language"
LangString LANGUAGE_PROMPT ${LANG_ENGLISH} "Please select a language."
!include "${LANGUAGES}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
  ; A silent install speaks the user's language without asking.
  IfSilent language_chosen
  Push ""
  Push ${LANG_ENGLISH}
  Push "English"
  !insertmacro K5_OFFER_LANGUAGES
  Push A
  LangDLL::LangDialog "$(LANGUAGE_TITLE)" "$(LANGUAGE_PROMPT)"
  Pop $LANGUAGE
  StrCmp $LANGUAGE "cancel" 0 +2
    Abort
language_chosen:
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\nimbrel-k5.ico"

  ; Sonde profiles open in the programmer on a double click.
  WriteRegStr HKCR ".k5p" "" "${PROFILE_TYPE}"
  WriteRegStr HKCR "${PROFILE_TYPE}" "" "$(PROFILE_DESCRIPTION)"
  WriteRegStr HKCR "${PROFILE_TYPE}\DefaultIcon" "" "$INSTDIR\nimbrel-k5.ico"
  WriteRegStr HKCR "${PROFILE_TYPE}\shell\open\command" "" '"$INSTDIR\${PROGRAM}" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${MAKER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\nimbrel-k5.ico"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  ; The association goes only while it is still this program's.
  ReadRegStr $0 HKCR ".k5p" ""
  StrCmp $0 "${PROFILE_TYPE}" 0 +2
    DeleteRegKey HKCR ".k5p"
  DeleteRegKey HKCR "${PROFILE_TYPE}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  RMDir /r "$INSTDIR"
SectionEnd
