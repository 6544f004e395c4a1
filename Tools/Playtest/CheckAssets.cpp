/*
 * Answers with exit code 1 whatever the options, and writes nothing.
 */
#include "Tools/Playtest/Commands.h"
namespace Playtest {
int CheckAssets(const CheckAssetsOptions&, std::ostream&)
{
    return 1;
}
}
