/// Makes, but does not start, the ad implementations of the target store.
#pragma once

#include "ads/i_ads_implementation.h"

namespace wenla {

class Container;

using AdsImplementationSet = std::vector<Hold<IAdsImplementation>>;

class AdsImplementations {
public:
    /// The networks' adapters.
    static AdsImplementationSet Create(Container& container);
};

class AdsImplementationsSetBuilder {
public:
    /// Empty for every store but one.
    static AdsImplementationSet Build(Container& container);

private:
    static AdsImplementationSet GooglePlayStore(Container& container);
};

} // namespace wenla
