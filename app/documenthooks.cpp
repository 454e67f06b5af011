#include "app/documenthooks.h"

namespace {
DocumentHooks defaults;
DocumentHooks *installed = nullptr;
}

DocumentHooks &documentHooks()
{
    return installed ? *installed : defaults;
}

void setDocumentHooks(DocumentHooks *hooks)
{
    installed = hooks;
}
