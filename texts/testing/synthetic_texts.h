#pragma once
// Test aid for every subsystem: a deterministic text table independent of the
// wording of the shipped language file. Text N reads "T<N>" (key "K<N>"),
// message M reads "M<M> %% %%" with no sound codes. Messages are recorded in
// vx::gTexts.MeldLog instead of being shown.
namespace vx {
void install_synthetic_texts();
}
