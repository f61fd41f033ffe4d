#pragma once
// The action codes of the command dispatcher P_AktiviereAktion, by name.
// Menu items, tool and workflow buttons, page buttons and program code hand
// the dispatcher one of these bytes; the open and save codes double as the
// file kinds of the file layer (the code read as a character). Code that
// passes or compares an action code writes its name from here:
//   P_AktiviereAktion(action_code::Calculate, true);
// The number beside each name is the action code. Codes that name no
// command of the dispatcher go to the document opener (UpdateInfoDocument,
// PortalUserInfo and SaveProgramSettings among them).
#include <cstdint>

namespace action_code {
inline constexpr std::uint8_t CloseProgram = 1;                    // action 1
inline constexpr std::uint8_t TermsOfUse = 2;                      // action 2
inline constexpr std::uint8_t UpdateInfoDocument = 4;              // action 4
inline constexpr std::uint8_t FineDustFilterInfo = 5;              // action 5
inline constexpr std::uint8_t ProgramInfo = 7;                     // action 7
inline constexpr std::uint8_t UserPage = 8;                        // action 8
inline constexpr std::uint8_t ArrangeForms = 12;                   // action 12
inline constexpr std::uint8_t GraphicsMirror = 13;                 // action 13
inline constexpr std::uint8_t GraphicsHints = 14;                  // action 14
inline constexpr std::uint8_t GraphicsMarkers = 15;                // action 15
inline constexpr std::uint8_t GraphicsNumbers = 16;                // action 16
inline constexpr std::uint8_t GraphicsTree = 17;                   // action 17
inline constexpr std::uint8_t HistoryBack = 18;                    // action 18
inline constexpr std::uint8_t HistoryForward = 19;                 // action 19
inline constexpr std::uint8_t CheckAndCompute = 20;                // action 20
inline constexpr std::uint8_t CheckAfreshAndCompute = 22;          // action 22
inline constexpr std::uint8_t Calculate = 23;                      // action 23
inline constexpr std::uint8_t ComputeAll = 24;                     // action 24
inline constexpr std::uint8_t Optimise = 25;                       // action 25
inline constexpr std::uint8_t EffectiveHeightSearch = 26;          // action 26
inline constexpr std::uint8_t EffectiveHeightSearchMax = 27;       // action 27
inline constexpr std::uint8_t AutomationLoop = 28;                 // action 28
inline constexpr std::uint8_t SootFireCalculate = 29;              // action 29
inline constexpr std::uint8_t SootFireCalculateMore = 30;          // action 30
inline constexpr std::uint8_t SootFireIndustrialPipe = 31;         // action 31
inline constexpr std::uint8_t NetworkViewMode = 32;                // action 32
inline constexpr std::uint8_t NextAddressView = 33;                // action 33
inline constexpr std::uint8_t CycleRoomLink1 = 34;                 // action 34
inline constexpr std::uint8_t CycleRoomLink2 = 35;                 // action 35
inline constexpr std::uint8_t NetworkCheck = 36;                   // action 36
inline constexpr std::uint8_t NetworkCompute = 37;                 // action 37
inline constexpr std::uint8_t NetworkSizeOpenings = 38;            // action 38
inline constexpr std::uint8_t ReadUserConfig = 39;                 // action 39
inline constexpr std::uint8_t SaveUserConfig = 40;                 // action 40
inline constexpr std::uint8_t SaveUserConfigSilently = 41;         // action 41
inline constexpr std::uint8_t ReadUserConfigAgain = 42;            // action 42
inline constexpr std::uint8_t SaveProgramSettings = 43;            // action 43
inline constexpr std::uint8_t OpenProject = 45;                    // action 45
inline constexpr std::uint8_t SaveProject = 46;                    // action 46
// Saves the project under a name the user chooses in the file dialog (kind
// "." as action 46); action 46 itself writes a file of the user's own again
// in place.
inline constexpr std::uint8_t SaveProjectAs = 57;                  // action 57
inline constexpr std::uint8_t OpenRecoveryCopy = 48;               // action 48
inline constexpr std::uint8_t SaveLastSession = 49;                // action 49
inline constexpr std::uint8_t SavePackedCopy = 50;                 // action 50
inline constexpr std::uint8_t CopyToCommonStore = 51;              // action 51
inline constexpr std::uint8_t SaveStartProject = 54;               // action 54
inline constexpr std::uint8_t DeleteStartProject = 55;             // action 55
inline constexpr std::uint8_t AddressList = 58;                    // action 58
inline constexpr std::uint8_t AddressEntry = 59;                   // action 59
inline constexpr std::uint8_t SaveAddressToList = 60;              // action 60
inline constexpr std::uint8_t ClearAddress = 61;                   // action 61
inline constexpr std::uint8_t OpenHeaterTemplate = 62;             // action 62
inline constexpr std::uint8_t SaveHeaterTemplate = 63;             // action 63
inline constexpr std::uint8_t OpenConnectorProduct = 64;           // action 64
inline constexpr std::uint8_t SaveConnectorProduct = 65;           // action 65
inline constexpr std::uint8_t OpenChimneyProduct = 66;             // action 66
inline constexpr std::uint8_t SaveChimneyProduct = 67;             // action 67
inline constexpr std::uint8_t OpenSootFireData = 68;               // action 68
inline constexpr std::uint8_t SaveSootFireData = 69;               // action 69
inline constexpr std::uint8_t OpenNoteText = 70;                   // action 70
inline constexpr std::uint8_t SaveNoteText = 71;                   // action 71
inline constexpr std::uint8_t OpenResultText = 72;                 // action 72
inline constexpr std::uint8_t SaveResultText = 73;                 // action 73
inline constexpr std::uint8_t OpenRemarks = 74;                    // action 74
inline constexpr std::uint8_t SaveRemarks = 75;                    // action 75
inline constexpr std::uint8_t OpenLetterhead = 76;                 // action 76
inline constexpr std::uint8_t SaveLetterhead = 77;                 // action 77
inline constexpr std::uint8_t ChooseLetterheadFile = 78;           // action 78
inline constexpr std::uint8_t ChooseLogo = 79;                     // action 79
inline constexpr std::uint8_t OpenResultTextAs = 80;               // action 80
inline constexpr std::uint8_t SaveResultTextAs = 81;               // action 81
inline constexpr std::uint8_t ChooseAttachment = 82;               // action 82
inline constexpr std::uint8_t OpenScreenText = 83;                 // action 83
inline constexpr std::uint8_t SaveScreenText = 84;                 // action 84
inline constexpr std::uint8_t ToggleProgramMark = 85;              // action 85
inline constexpr std::uint8_t HeaterValuesSetByProgram = 86;       // action 86
inline constexpr std::uint8_t MasonryHeaterProposals = 87;         // action 87
inline constexpr std::uint8_t ProposeMasonryHeaterDimensions = 88; // action 88
inline constexpr std::uint8_t ProposeFireChamber = 89;             // action 89
inline constexpr std::uint8_t ProposeFluePasses = 90;              // action 90
inline constexpr std::uint8_t RowExtraCommand = 91;                // action 91
inline constexpr std::uint8_t ChoiceToZero = 92;                   // action 92
inline constexpr std::uint8_t ChoiceToNone = 93;                   // action 93
inline constexpr std::uint8_t OperatingModeHints = 94;             // action 94
inline constexpr std::uint8_t OpenDoorsNotice = 95;                // action 95
inline constexpr std::uint8_t ContextHelp = 96;                    // action 96
inline constexpr std::uint8_t PortalExample = 97;                  // action 97
inline constexpr std::uint8_t ProgramDownload = 98;                // action 98
inline constexpr std::uint8_t RemoteSupport = 99;                  // action 99
inline constexpr std::uint8_t Din18160Slides = 100;                // action 100
inline constexpr std::uint8_t Din18160Pdf = 101;                   // action 101
inline constexpr std::uint8_t OutletRulesDocument = 102;           // action 102
inline constexpr std::uint8_t OneHeaterTable1 = 103;               // action 103
inline constexpr std::uint8_t OneHeaterTable2 = 104;               // action 104
inline constexpr std::uint8_t HeatGeneratorTableExcel = 105;       // action 105
inline constexpr std::uint8_t ProductTableExcel = 106;             // action 106
inline constexpr std::uint8_t FormsDocument = 108;                 // action 108
inline constexpr std::uint8_t ManualGerman = 109;                  // action 109
inline constexpr std::uint8_t ManualEnglish = 110;                 // action 110
inline constexpr std::uint8_t ManualFrench = 111;                  // action 111
inline constexpr std::uint8_t ManualTurkish = 112;                 // action 112
inline constexpr std::uint8_t PortalUserInfo = 113;                // action 113
inline constexpr std::uint8_t SeminarPage = 114;                   // action 114
inline constexpr std::uint8_t SeminarDates = 115;                  // action 115
inline constexpr std::uint8_t QuickGuideOnline = 117;              // action 117
inline constexpr std::uint8_t ManualOnline = 118;                  // action 118
inline constexpr std::uint8_t EDocPrintProDownload = 125;          // action 125
inline constexpr std::uint8_t FreePdfDownload = 126;               // action 126
inline constexpr std::uint8_t PdfCreatorDownload = 127;            // action 127
inline constexpr std::uint8_t UpdateInfo = 138;                    // action 138
inline constexpr std::uint8_t StartPage = 139;                     // action 139
inline constexpr std::uint8_t StartPageAllPages = 140;             // action 140
inline constexpr std::uint8_t ProgramUpdate = 143;                 // action 143
inline constexpr std::uint8_t ProgramUpdateFromMenu = 144;         // action 144
inline constexpr std::uint8_t KeyF2 = 145;                         // action 145
inline constexpr std::uint8_t KeyPageUp = 146;                     // action 146
inline constexpr std::uint8_t KeyPageDown = 147;                   // action 147
inline constexpr std::uint8_t WorkflowBack = 148;                  // action 148
inline constexpr std::uint8_t WorkflowForward = 149;               // action 149
inline constexpr std::uint8_t RemarksPane = 150;                   // action 150
inline constexpr std::uint8_t ResultTextPane = 151;                // action 151
inline constexpr std::uint8_t LetterheadPane = 152;                // action 152
inline constexpr std::uint8_t ScreenTextPane = 153;                // action 153
inline constexpr std::uint8_t CaseResultTextPane = 154;            // action 154
inline constexpr std::uint8_t Calendar = 155;                      // action 155
inline constexpr std::uint8_t LicenceConditions = 156;             // action 156
} // namespace action_code

// The names the program has always given to four of the codes.
inline constexpr std::uint8_t Ac_UserCfgSpeichernStumm = action_code::SaveUserConfigSilently;
inline constexpr std::uint8_t Ac_LetzteSitzungSpeichern = action_code::SaveLastSession;
inline constexpr std::uint8_t Ac_TextSpeichern = action_code::SaveResultText;
inline constexpr std::uint8_t Ac_FirKoSpeichern = action_code::SaveLetterhead;
