#pragma once
// Interim: the installation query of the chimney subsystem that the engine's
// predicates call.

// One strand, one installation room and connecting pieces.
bool f_SingleLineInstallation();
