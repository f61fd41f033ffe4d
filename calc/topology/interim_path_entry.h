#pragma once
// Interim: where the flue path of a heat generator enters the common flue.

// The begin-link number of the first path entry (1..136) whose begin kind is
// "T" or "D"; -1 when an empty entry comes first or none has one.
int f_PathEntryNode(int w);
// The item of that entry; the first item when there is none.
int f_PathEntryItem(int w);
