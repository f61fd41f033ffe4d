#pragma once
// The limits of the ceramic-liner expert opinion: when a project is computed
// after it, the input must lie inside its limits. Every breach is an error
// of the check list counted apart from the ordinary input errors.

// Records the breaches; always false. Nothing happens unless the module
// applies and has not finished.
bool f_CheckTessmarLimits();
// The overpressure check case: outside automation runs, in positive-pressure
// operation, with no heat generator in positive pressure and without the
// air-supply special case.
bool f_OverpressureCheckCase();

// Heat-generator data set v equals the first one; product items a and b are
// equal (same codes and cross-sections).
bool f_WerzEqualsFirst(int v);
bool f_AKManEqual(int a, int b);
