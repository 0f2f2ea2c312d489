#pragma once
// What the profile handling needs of the window that shows a setup: read it as it stands, and show
// another one in its place.

#include "Profile.h"
#include "TransmissionSettings.h"

class TSetupView {
public:
    // The settings exactly as the controls hold them.
    virtual TTransmissionSettings GatherSettings() const = 0;
    // The eight channel configurations the rows show.
    virtual TChannelConfigs ChannelConfigList() const = 0;
    // Shows `setup` in every control and takes its channels, with no field marked in error.
    virtual void ShowSetup(TProfile setup) = 0;

protected:
    ~TSetupView() = default;
};
