#pragma once

// The process-wide objects of the viewer, reached through the GlobalViewer
// namespace: the event log (GlobalViewer::ViewerLog, ::Log and
// SyncServerLog::Log), the icon library (::IconLib), the transport-context
// manager (::ContextManager), the connection manager (::ConnectionManager)
// and the address-book server accounts (::ServerConnectContext). Created by
// the main window's constructor, before it reads the options, and never
// deleted; the hooks through which the channel and logon code reaches them
// are filled at the same time.
class TWindowRegistry;

namespace GlobalViewer {

// Creates, in this order, the event log, the icon library, the
// transport-context manager, the connection manager and the account list,
// makes the logon window the one the connection manager opens, and fills
// the hooks FindConnectionById and NotifyConnectionViewUpdate. An object
// that exists already is kept (tests build several main windows in one
// process). GUI thread.
void initGlobalViewer();

// Lets every window library register what it opens (its main actions, the
// connection-properties dialog, menu entries' windows): one line per
// library.
void installWindowLibraries(TWindowRegistry& registry);

} // namespace GlobalViewer
