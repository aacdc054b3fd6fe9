#include "lmc_scriptsimages.h"

// Stands in until the texture limit is found from the graphics back end.
int LMCScriptsImages::getMaxTextureLimit() {
    return 0;
}
