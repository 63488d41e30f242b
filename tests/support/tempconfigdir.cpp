/*
 * Swaps one environment variable for the object's lifetime, so code that reads it meanwhile finds
 * the temporary folder.
 */
#include "tempconfigdir.h"

namespace xvmtest {

static const char* const kConfigVar = "XVM_VIEWER_CONFIG_DIR";

TempConfigDir::TempConfigDir()
{
    // Tells an unset variable from an empty one, since qgetenv returns an empty array for both.
    fHadOldValue = qEnvironmentVariableIsSet(kConfigVar);
    fOldValue = qgetenv(kConfigVar);
    qputenv(kConfigVar, fDir.path().toUtf8());
}

TempConfigDir::~TempConfigDir()
{
    if (fHadOldValue)
        qputenv(kConfigVar, fOldValue);
    else
        qunsetenv(kConfigVar);
}

QString TempConfigDir::path() const
{
    return fDir.path() + QLatin1Char('/');
}

} // namespace xvmtest
