/*
 * Sends log lines to a borrowed logger or, without one, to standard error, with level flags fixed
 * at construction.
 */
#include "ruleruntime/meta/GeskLoggerImpl.h"

#include <iostream>

GeskLoggerImpl::GeskLoggerImpl(ILogger* ziel)
    : ziel_(ziel),
      debugAn_(ziel && ziel->isDebugEnabled()),
      infoAn_(ziel && ziel->isInfoEnabled()),
      traceAn_(ziel && ziel->isTraceEnabled()),
      warnAn_(!ziel || ziel->isWarnEnabled()),
      errorAn_(!ziel || ziel->isErrorEnabled()),
      fatalAn_(!ziel || ziel->isFatalEnabled()) {}

void GeskLoggerImpl::schreibe(void (ILogger::*stufe)(std::string_view), bool an, std::string_view praefix,
                              std::string_view meldung) {
    // A given logger gets the line even if its level is off, so filtering is left to it.
    if (ziel_) {
        (ziel_->*stufe)(meldung);
    } else if (an) {
        std::cerr << praefix << meldung << '\n' << std::flush;
    }
}
