#include "core/environment/exception_handler.h"
#include "core/context/core_context.h"

#include "core/environment/folders.h"
#include "core/environment/protocol.h"
#include "platform/system/system.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <typeinfo>

namespace {

std::string demangle(const char* mangled)
{
    if (!mangled) return {};
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string r = (status == 0 && d) ? d : mangled;
    std::free(d);
    return r;
}

std::string base_name(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    std::string r = cut == std::string::npos ? path : path.substr(cut + 1);
    return r.substr(0, 260);
}

} // namespace

std::int32_t f_CodeOffset(std::int32_t offset)
{
    return offset == 0 ? 0 : offset - 4096;
}

void P_AddressToModule(const void* address, std::int32_t& codeOffset, std::string& moduleName)
{
    std::string file;
    std::intptr_t offset = 0;
    Dl_info info{};
    if (address && dladdr(address, &info) != 0 && info.dli_fname && info.dli_fbase) {
        file = info.dli_fname;
        offset = reinterpret_cast<std::intptr_t>(address) - reinterpret_cast<std::intptr_t>(info.dli_fbase);
    } else {
        // Outside every loaded module: the program's own file and the address itself.
        file = vx::sys::program_file_path();
        offset = reinterpret_cast<std::intptr_t>(address);
    }
    codeOffset = f_CodeOffset(static_cast<std::int32_t>(offset));
    moduleName = base_name(file);
}

void P_FillException(std::exception_ptr exception, const void* address, vxException& record)
{
    P_AddressToModule(address, record.CodeOffset, record.ModuleName);
    record.Message.clear();
    record.ClassName.clear();
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        record.Message = e.what();
        record.ClassName = demangle(typeid(e).name());
    } catch (...) {
        const std::type_info* t = abi::__cxa_current_exception_type();
        record.ClassName = t ? demangle(t->name()) : std::string();
    }
}

void P_CaptureException()
{
    // The fault conversion of the run-time library has no counterpart here:
    // processor faults reach no exception handler on this system anyway.
    std::exception_ptr e = std::current_exception();
    if (!e) e = vx::gEnvironment.HandlingException;
    // A C++ exception carries no fault address; the record then names the
    // program file with offset 0.
    P_FillException(e, nullptr, LastException);
}

void TExcDummyObject::P_AppException(const void* /*sender*/, std::exception_ptr exception)
{
    vx::gEnvironment.HandlingException = exception;
    try {
        // The diagnosis goes to the protocol before anything else can fail:
        // even the folder check below may end the process.
        P_CaptureException();
        P_Log(vx::exception_protocol_line(LastException), true);
        // Makes sure the CommonUser folder exists for whatever the fatal
        // stop writes; the path itself is not used.
        (void)f_CommonUserPath("vbx_err.txt");
        vx::gCoreContext.fatalStop("");
    } catch (const std::exception& e) {
        vx::sys::message_box("", e.what());
    } catch (...) {
        vx::sys::message_box("", "Unknown exception");
    }
    vx::gEnvironment.HandlingException = nullptr;
    vx::gCoreContext.terminateApplication();
}

namespace vx {

void install_app_exception_handler(TExcDummyObject* handler)
{
    gEnvironment.AppExceptionHandler = handler;
}

void dispatch_event(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        if (!gEnvironment.AppExceptionHandler) throw;
        gEnvironment.AppExceptionHandler->P_AppException(nullptr, std::current_exception());
    }
}

std::string exception_protocol_line(const vxException& e)
{
    // One line: line breaks of the message would split the diagnosis.
    std::string msg = e.Message;
    for (char& c : msg)
        if (c == '\r' || c == '\n') c = ' ';
    char off[16];
    std::snprintf(off, sizeof off, "%08X", static_cast<unsigned>(e.CodeOffset));
    return "P_AppException " + e.ClassName + ": " + msg + " [" + e.ModuleName + " $" + off + "]";
}

} // namespace vx
