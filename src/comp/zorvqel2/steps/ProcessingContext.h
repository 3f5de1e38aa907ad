#pragma once

#include "zorvapi/Request.h"
#include "zorvapi/Stammdaten.h"

namespace zorv::qel2 {

/// What every step receives besides the data. Borrows all three for one process call.
class ProcessingContext {
public:
    ProcessingContext(IHostContext* hostContext, const IHostStammdaten& stammdaten, const IHostTextkatalog& textkatalog)
        : hostContext_(hostContext), stammdaten_(stammdaten), textkatalog_(textkatalog) {}

    IHostContext* getHostContext() const { return hostContext_; }
    const IHostStammdaten& getStammdaten() const { return stammdaten_; }
    const IHostTextkatalog& getTextkatalog() const { return textkatalog_; }

private:
    IHostContext* hostContext_;
    const IHostStammdaten& stammdaten_;
    const IHostTextkatalog& textkatalog_;
};

}  // namespace zorv::qel2
