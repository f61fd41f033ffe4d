#pragma once
// The program end. The main window's close handler runs P_ProgrammEnde once
// the close query has agreed: it saves what the user would otherwise lose,
// in a fixed order of numbered steps, writes the text export and the
// recovery copy unless the end kind asks otherwise, and frees the global
// lists. Each step announces itself through the diagnostic message box
// (shown with test flag bit 0), so that an end that hangs can be pinned to
// its step; the protocol gets a start and a stop line.
//
// False when the user went back from one of its questions, or a save he
// asked for wrote nothing: then nothing is freed and the program runs on
// with his edits (the close is called off).
bool P_ProgrammEnde();
// Marks the program as ending, frees the objects that live for the whole run
// (the key filter) and closes the indexed data files.
void P_FreeGlobalLists();
