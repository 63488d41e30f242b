#include "channelopener.h"

namespace SessionChannels {

ChannelOpener OpenChannel;

} // namespace SessionChannels
