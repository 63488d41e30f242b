<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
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
        <source>Import complete: %1 connection(s), %2 folder(s) added.</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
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
        <source>Attempts left:</source>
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
        <translation type="unfinished"></translation>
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
        <source>primary</source>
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
</TS>
