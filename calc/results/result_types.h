#pragma once
// The result types of a run as the result page sees them: the string of the
// active types, the result-type list with its additional entries, the
// callbacks of the result page's buttons and rows, three caption texts, the
// value line of one heat-generator inlet.
#include <string>

// The characters (digit alphabet) of the active result types, in the order
// the result page lists them.
void P_ActiveResultTypes(std::string& text);
// Fills AwWorkList with the result-type list and ResultTypeIds with the ids
// of its rows.
void P_FillResultTypeList();

// Callbacks of the result pages.
void P_CbResultAction23();
void P_CbToggleBetriebsweise();
void P_CbToggleBetriebsweiseW();
void P_CbResultGoto();
void P_CbResultInfo();
void P_CbShowDetailValues();
void P_CbAirNetworkHint();

// Captions by whether the installation has one heat generator; part 1 the
// singular, 2 the plural, any other value the whole text.
void P_ResultCaptionA(int part, std::string& text);
void P_ResultCaptionB(int part, std::string& text);
void P_ResultCaptionC(int part, std::string& text);

// The entry value (P_Z - P_LU, rounded to 0.1 Pa) of heat generator k in
// case c with its caption, value text and verdict; -1 when the value lies
// below the maximum operating pressure where that is checked, else 1.
int f_ResultValueLine(int c, int k, std::string& caption, bool ownPath, std::string& text, std::string& verdict,
                      std::string& valueText);
