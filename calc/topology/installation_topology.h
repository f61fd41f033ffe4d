#pragma once
// Installation topology: numbers and letters of every element of the flue
// system, derived from the strand codes of the concept record.
//
// A project describes its installation with a few numbers in KonzepE: S
// strands (xAnzE), per strand s a code kind * 100 + n_s (AnzWiE[s]) and the
// number d_s of common-line sections between the chimney and the strand's
// first junction (VerbSubAbs[s]), the chimney sections above the highest
// joint plus one (SchoSubAbs) and the extension piece (Verlaengerung).
//
// Numbering (it is part of the project file format: the element-assignment
// letter sets store these numbers as letters, so it must never change):
//   C_s = n_s + d_s - 1 common-line sections on a kind-1 strand, where every
//         heat generator joins at a junction of its own; n_s + d_s - 2 on any
//         other kind (the farthest heat generator runs straight into the last
//         junction), n_s + d_s - 1 when that would be negative.
//   heat generators   strand by strand; within a strand the one nearest the
//                     chimney (position k = 1) has the highest number.
//   connecting pieces one block per strand: n_s own pieces, then C_s common-
//                     line sections (k = 1 at the chimney has the highest).
//   nodes             1..S the base nodes (strand s joins the chimney at
//                     node s), then the J_s = C_s - d_s + 1 junctions of
//                     every strand, junction 1 with the highest number.
//   chimney sections  1..S + SchoSubAbs - 1; the extension piece is item 33.
//   AK items          chimney section c is item c, connecting piece v is
//                     item v + 33, item 0 the chimney bottom.
//   rooms             room r is the letter set E2B.WARaumES[R - r + 1].
//
// Letters: element number n is the character at position n of the digit
// alphabet (f_DigitChar); letters are single CP1252 bytes and compare
// case-sensitively ("A" is 10, "a" is 36).
//
// Every query reads the working project EDaten anew and keeps no state.
// Input limits belong to the input pages; the queries clamp only where their
// contract says so, and never index a record array outside its bounds.
#include "calc/calc_service.h"

#include <cstdint>
#include <string>
#include <string_view>

// ---- mode predicates ------------------------------------------------------
bool f_IsMultiWerz();
bool f_SingleWerzAsMFB();
bool f_IsMFBCalc();
bool f_IsLuftfuehrung21();
bool f_IsLuftfuehrung26();
bool f_IsLuftfuehrung22To25();
bool f_IsLuftversorgung2();
bool f_IsDomestic();
bool f_IsSingleStrand();
bool f_StrandHasOneWerz(std::int32_t s);
bool f_IsStrandKind1(std::int32_t s);
bool f_IsStrandKind2(std::int32_t s);
bool f_AllStrandsOneVerbSubAbs();
bool f_NoASDInVerb();
bool f_VerbstOptional();
bool f_AKItemPresent(std::int32_t a);
bool f_WerzIsConnected(std::int32_t w);
std::int32_t f_ConnectedWerzCount();
// Changes the heat-generator categories when category 71 is not allowed.
bool f_CheckWerzKategorie71();
// Category 71 fits the installation (reads only).
bool f_WerzKategorie71Allowed();
bool f_NLVOnConnectedPath();

// ---- counts ---------------------------------------------------------------
std::int32_t f_StrandWerzCount(std::int32_t s);
std::int32_t f_StrandCommonVerbCount(std::int32_t s);
std::int32_t f_StrandLastCommonVerb(std::int32_t s);
std::int32_t f_StrandVerbSectionCount(std::int32_t s);
std::int32_t f_StrandJunctionCount(std::int32_t s);
std::int32_t f_StrandNodesPlusOne(std::int32_t s);
std::int32_t f_WARaumWerzCount(std::int32_t r);
std::int32_t f_WARaumLetterCount(std::int32_t r);

// ---- running numbers and positions ----------------------------------------
std::int32_t f_WerzNumber(std::int32_t s, std::int32_t k);
std::int32_t f_WerzOwnVerbNumber(std::int32_t s, std::int32_t k);
std::int32_t f_CommonVerbNumber(std::int32_t s, std::int32_t k);
std::int32_t f_StrandVerbNumber(std::int32_t s, std::int32_t k);
std::int32_t f_NodeNumber(std::int32_t s, std::int32_t j);
std::int32_t f_StrandBaseNode(std::int32_t s);
std::int32_t f_WerzPosInStrand(std::int32_t s, std::int32_t w);
std::int32_t f_VerbPosInStrand(std::int32_t s, std::int32_t v);
std::int32_t f_NodePosInStrand(std::int32_t node);

// ---- membership -----------------------------------------------------------
std::int32_t f_StrandOfWerz(std::int32_t w);
std::int32_t f_StrandOfVerb(std::int32_t v);
std::int32_t f_StrandOfNode(std::int32_t node);
std::int32_t f_StrandOrFirst(std::int32_t s);
bool f_VerbOnStrand(std::int32_t s, std::int32_t v);
bool f_VerbOnAnyStrand(std::int32_t v);
bool f_IsCommonVerb(std::int32_t v);
std::int32_t f_NodeAtVerbEnd(std::int32_t v);
std::int32_t f_VerbIntoNode(std::int32_t node);
std::int32_t f_VerbAfterNode(std::int32_t node);
std::int32_t f_VerbBeforeNode(std::int32_t node);
std::int32_t f_WARaumOfLetter(std::int32_t w);
std::int32_t f_WARaumRevIndex2(std::int32_t r);
std::int32_t f_StrandWARaum(std::int32_t s);
std::int32_t f_StrandWARaumClamped(std::int32_t s);
std::int32_t f_VerbWARaum(std::int32_t v);
std::int32_t f_AKItemWARaum(std::int32_t a);

// ---- letter strings -------------------------------------------------------
void P_StrandWerzLetters(std::int32_t s, std::int32_t from, std::int32_t to, std::string& letters);
void P_StrandAllWerzLetters(std::int32_t s, std::string& letters);
void P_WARaumWerzLetters(std::int32_t r, std::string& letters);
void P_StrandVerbLetters(std::int32_t s, std::string& letters);
void P_StrandVerbLettersRange(std::int32_t s, std::int32_t k1, std::int32_t k2, std::string& letters);
void P_StrandCommonVerbLetters(std::int32_t s, std::string& letters);
void P_StrandAllVerbLetters(std::int32_t s, std::string& letters);
void P_StrandNodeLettersRange(std::int32_t s, std::int32_t from, std::int32_t to, std::string& letters);
void P_StrandNodeLetters(std::int32_t s, std::string& letters);
// kind "W", "V", "S" or "K"; any other kind gives an empty string.
void P_AllLettersOfKind(char kind, std::string& letters);

// ---- item conversions -----------------------------------------------------
std::int32_t f_VerbToAKItem(std::int32_t v);
std::int32_t f_AKItemToVerb(std::int32_t a);
std::int32_t f_AKItemToScho(std::int32_t c);
// 0 outside 0..95; 2 chimney side (0..33, item 0 included); 1 connecting piece.
std::int32_t f_AKItemKind(std::int32_t a);

namespace vx {

// The exact character occurs in the letters (no case folding: "a" is not "A").
bool has_letter(std::string_view letters, char c);
// Element number n is written in the letters.
bool has_element(std::string_view letters, std::int32_t n);
// 1-based position of the exact character in the letters, 0 when absent.
std::int32_t letter_position(std::string_view letters, char c);

// Letter sets of the element assignment: blanks and repeated letters removed
// (the first occurrence stays), sorted ascending by byte code, and only the
// letters that occur in `allowed` kept. Unlike the general character-set
// helper of the text routines, the filter matches exactly: the letters "a"
// (element 36) and "A" (element 10) are different elements.
std::string reduce_letter_set(std::string_view text, std::string_view allowed);
// Removes the first exact occurrence of each of the letters from text.
void remove_letters_of(std::string_view letters, std::string& text);

// Connecting-piece sections that the flue gas of heat generator w passes on
// its way to the chimney, in flow order: its own piece, then the common-line
// sections from its junction down to section 1. Empty without connecting
// pieces or for w outside 1..f_WerzCount.
std::string werz_verb_path_letters(std::int32_t w);

// The installation room (its combustion-air network, counted as
// f_WARaumOfLetter counts) whose air the draught stabiliser lets into the
// flue: in a connecting piece the room of that piece's strand, on the
// chimney side the room of heat generator 1 (whose chain the single-inlet
// stabiliser draught sums). A room found by the elements it holds, not by
// the place of its letter set, so that the order in which a project or a
// job lists its rooms does not move the stabiliser; 1 when the installation
// names no room for it.
std::int32_t stabiliser_room();

} // namespace vx
