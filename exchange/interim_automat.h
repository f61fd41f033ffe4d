#pragma once
// Interim: the least of the automation state that the notice lists and the
// edition files read, until the data-exchange module lands here.

// The current automation job holds the key "Engine".
inline bool JobEngineMode = false;
// Automation run mode of this start (7 = calculation engine).
inline int AutomatRunMode = 0;
// True exactly in run mode 7, the calculation engine.
inline bool f_AutomatNachSetupStarten() { return AutomatRunMode == 7; }
