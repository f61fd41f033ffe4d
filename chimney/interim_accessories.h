#pragma once
// Interim: the accessory queries of the chimney subsystem that the engine's
// predicates call (silencer, draught stabiliser position, single-line
// installation).

// KonzepE.ASDVorh has code 2.
bool f_ASDVorh();
// A silencer is present and silencer i sits in a connecting piece.
bool f_ASDInVerb(int i);
// A draught stabiliser is active and sits in AK item a.
bool f_NLVInItem(int a);
// One strand, one installation room and connecting pieces.
bool f_SingleLineInstallation();
