#pragma once
// Where a laid-out report goes: a backend installs its viewer (platform/qt:
// the print preview with printing and saving as PDF); without one, reports
// are laid out with the fixed metric and shown nowhere.
#include "platform/report/report_layout.h"

#include <string>

namespace vx::report {

class TReportViewer {
public:
    virtual ~TReportViewer() = default;
    // The metric of the device the report is laid out for.
    virtual TReportMeasure& measure() = 0;
    // Shows the report modally: the preview, from which the user prints it
    // or saves it as PDF.
    virtual void preview(const TReportDocument& document, const std::string& title) = 0;
};

void set_report_viewer(TReportViewer* viewer);
// The installed viewer, or null.
TReportViewer* report_viewer();
// The metric of the installed viewer, else the fixed one.
TReportMeasure& report_measure();

struct TReportPlatformState {
    TReportViewer* Viewer = nullptr;
    TFixedMeasure Fixed;
};
inline TReportPlatformState gReportPlatform;
inline void reset_report_platform() { gReportPlatform.Viewer = nullptr; }

} // namespace vx::report
