#include "app/documenthooks.h"

#include "app/shellstate.h"

DocumentHooks &documentHooks(const ShellState &shell)
{
    if (DocumentHooks *installed = shell.documentHooks())
        return *installed;
    // Holds nothing: the defaults only answer.
    static DocumentHooks defaults;
    return defaults;
}
