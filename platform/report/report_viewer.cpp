/*
 * Keeps the installed viewer as a plain pointer without owning it, so it must outlive its use
 * here.
 */
#include "platform/report/report_viewer.h"

namespace vx::report {

void set_report_viewer(TReportViewer* viewer) { gReportPlatform.Viewer = viewer; }
TReportViewer* report_viewer() { return gReportPlatform.Viewer; }
TReportMeasure& report_measure()
{
    return gReportPlatform.Viewer != nullptr ? gReportPlatform.Viewer->measure() : gReportPlatform.Fixed;
}

} // namespace vx::report
