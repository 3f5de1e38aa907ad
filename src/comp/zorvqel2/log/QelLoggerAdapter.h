#pragma once

#include <string_view>

#include "ruleruntime/interfaces/ILogger.h"

namespace zorv::qel2 {

/// Leads the rule runtime's messages to the plug-in logger, behind the prefix "QEL  ". Fatal ones count as errors.
class QelLoggerAdapter final : public tabrelrules_30_0::ILogger {
public:
    void debug(std::string_view meldung) override;
    void info(std::string_view meldung) override;
    void trace(std::string_view meldung) override;
    void warn(std::string_view meldung) override;
    void error(std::string_view meldung) override;
    void fatal(std::string_view meldung) override;

    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override;
    bool isTraceEnabled() const override;
    bool isWarnEnabled() const override;
    bool isErrorEnabled() const override;
    bool isFatalEnabled() const override;
};

}  // namespace zorv::qel2
