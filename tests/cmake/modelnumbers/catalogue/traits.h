// The catalogue asks the traits it sets the capabilities from.
#pragma once

bool ruvo(const ModelTraits &t) { return t.has(ModelTrait::Ruvo); }
bool wq40(const QString &names) { return names == QLatin1String("WQ40-HV"); }
