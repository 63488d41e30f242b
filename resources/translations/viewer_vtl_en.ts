<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP address/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Connection type</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Sort order</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Auto-logon</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Last IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Update required</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Skipped: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Skipped: up to date</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Logging in...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Waiting for Host... %1 left</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Not updated</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>No response</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Cannot connect</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>connection removed from the address book</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Agents are updated by downloading a new file</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>already %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>connecting; the Host downloads the package while the command runs</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>logging in to send the command</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>authentication failed, command not sent</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, command not sent</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>login did not complete, command not sent</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>connection lost, command not delivered</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>command delivered at %1, the Host is installing</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>command sent at %1, connection dropped (the Host is probably installing)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Host is still online with %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Host went offline (installing)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Host restarted but still reports %1 after %2 min: see the Host log</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>no connection for %1 min after the command</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>stopped by user</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Update Hosts</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>started for %1 Host(s), target version %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>finished: %1 updated, %2 failed, %3 skipped (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Host update report</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Target version: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Started %1, finished %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, updated: %2, failed: %3, skipped: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Address or ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Update Hosts</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Select Hosts</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Update Hosts</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Select Hosts to update to version %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Select Hosts to update</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Show up-to-date Hosts</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Show offline Hosts</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Version unknown</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Outdated</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Up to date</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Unselect all</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Selected: %1 of %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Check selected</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Uncheck selected</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Select at least one Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Unable to check the current Host version. Check the Internet connection and try again.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Updating Hosts to version %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 of %2 Hosts done, %3 elapsed</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Each Host is given %1 minutes to come back online after the command.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Sending</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Waiting for Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Not updated</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>No response</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Cannot connect</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Update finished</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Update stopped</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Update to Host version %1 finished at %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Update to Host version %1 stopped at %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts sent, %2 skipped</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Needs attention (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Skipped (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Updated (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Retry failed (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Select in address book</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Update more Hosts...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Copy report</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Save as...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Text files (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished">Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n connection</numerusform>
            <numerusform>%n connections</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddressBookEditForm</name>
    <message>
        <source>Edit address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddressBookListForm</name>
    <message>
        <source>Address book manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished">Title</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished">Path</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation type="unfinished">Close</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Preparing %n file copied on the remote computer...</numerusform>
            <numerusform>Preparing %n files copied on the remote computer...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Receiving %n file copied on the remote computer: %1 of %2</numerusform>
            <numerusform>Receiving %n files copied on the remote computer: %1 of %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Delete %n selected item?</numerusform>
            <numerusform>Delete %n selected items?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished">Path</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n file, %1</numerusform>
            <numerusform>%n files, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Selected: %n, %1</numerusform>
            <numerusform>Selected: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished">Path</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Apply the selected power action to %n recipient?</numerusform>
            <numerusform>Apply the selected power action to %n recipients?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[View]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New server</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished">Stop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Send the message to %n recipient?</numerusform>
            <numerusform>Send the message to %n recipients?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
