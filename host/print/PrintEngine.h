#pragma once

#include <memory>

#include "zorvapi/HostObjects.h"
#include "zorvapi/print/PrintEngine.h"

namespace zorv::host {

/// A print engine on libharu, which prints in client mode: live, or as a preview where the request asks for one.
/// Engines share nothing, so each thread may run its own.
/// \param logger hears why a file could not be written, for which the answer is pdfNotWritable; may be null
ZORV_API std::unique_ptr<print2::IPrintEngine> createPrintEngine(IHostLogger* logger);

}  // namespace zorv::host
