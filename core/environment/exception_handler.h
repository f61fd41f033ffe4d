#pragma once
// The last-resort handler for exceptions that escape an event handler of the
// user interface: it records what happened in LastException, writes it as one
// protocol line, hands over to the orderly fatal stop (message 20180, the
// recovery copy of a modified project, the main window closed) and asks the
// application to terminate.
//
// The window framework calls every event handler through vx::dispatch_event,
// which routes an escaping exception to the installed handler.
#include "core/core_service.h"
#include "core/environment/environment_state.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>

class TExcDummyObject {
public:
    // sender: the object whose event raised (may be null).
    void P_AppException(const void* sender, std::exception_ptr exception);
};

// Fills LastException from the exception being handled.
void P_CaptureException();
void P_FillException(std::exception_ptr exception, const void* address, vxException& record);
void P_AddressToModule(const void* address, std::int32_t& codeOffset, std::string& moduleName);
std::int32_t f_CodeOffset(std::int32_t offset);

namespace vx {
// Installs the application's exception event (null: none).
void install_app_exception_handler(TExcDummyObject* handler);
// The protocol line of a captured exception.
std::string exception_protocol_line(const vxException& e);
} // namespace vx
