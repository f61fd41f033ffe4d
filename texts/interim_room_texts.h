#pragma once
// Interim: the room list text that the combustion-air result sums and the
// group notices ask of the texts subsystem, until the room and network texts
// land there under the same name.
#include <string>

// The labels of the rooms of a string of room digits, in order: the singular
// of text 279 for room 1, else the room's number less one; separated by
// ", ", the last joined by the lower-cased and-word (singular of text 2465).
// Empty for an empty string.
std::string f_RoomListText(const std::string& rooms);
