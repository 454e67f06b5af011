// A file the check is told still asks traits.
#pragma once

bool tolvi(const DeviceContext &c) { return c.has(ModelTrait::Tolvi); }
