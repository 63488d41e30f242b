<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Name</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>IP-Adresse/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Verbindungsart</translation>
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
        <translation>Sortierung</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Auto-Anmeldung</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Letzte IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Update nötig</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Verbindung hinzufügen...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Fügt eine neue Verbindung hinzu</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindungen importieren...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Verbindungen aus einer Datei importieren</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Verbindungen exportieren...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Verbindungen in eine Datei exportieren</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Adressbuchverwaltung...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Verbindungseigenschaften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Hosts aktualisieren...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Vollzugriff</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Nur ansehen</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Über Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Über Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Energiesteuerung</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Textnachricht</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Standard-Verbindungseigenschaften...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Lizenzvereinbarung...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Nach einer neuen Version suchen</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Anordnung der Bereiche zurücksetzen</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Navigation anzeigen</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Verbindungsprotokoll anzeigen</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Serververwaltung...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Serververwaltung</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Beschädigtes Adressbuch</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Das Adressbuch &quot;%1&quot; konnte nicht geladen werden: Seine Datei und deren Sicherungskopie sind beschädigt.

Datei: %2

Mit &quot;Beiseitelegen&quot; bleibt die Datei unverändert: Das Adressbuch bleibt leer und wird erst wieder gespeichert, wenn seine Datei wieder gelesen werden kann. Oder ersetzen Sie es durch ein leeres Adressbuch: Die beschädigte Datei wird unter einem anderen Namen daneben aufbewahrt.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Beiseitelegen</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Durch ein leeres Adressbuch ersetzen</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Die beschädigte Datei des Adressbuchs &quot;%1&quot; konnte nicht beiseitegelegt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Adressbuchdateien (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Verbindungen exportieren</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Die Verbindungen konnten nicht in die ausgewählte Datei exportiert werden.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Verbindungen importieren</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Die ausgewählte Datei ist kein gültiges Adressbuch.</translation>
    </message>
    <message>
        <source>Import complete: %1 connection(s), %2 folder(s) added.</source>
        <translation>Import abgeschlossen: %1 Verbindung(en) und %2 Ordner hinzugefügt.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Fehler im Adressbuch.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testtext</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Anmeldung bei %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Die Aktion ist nicht möglich. Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Der Synchronisierungsserver ist nicht erreichbar oder offline, oder der Zugriff wurde verweigert.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Fehler im Adressbuch.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Die Aktion ist nicht möglich. Der Synchronisierungsserver ist nicht erreichbar oder offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Neues Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Art des Adressbuchs</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Entfernt (synchronisiert)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Adressbuchdatei</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Neue Adressbuchdatei erstellen</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Vorhandene Adressbuchdatei öffnen</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Verfügbare Adressbücher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>TAddressBookEditForm</name>
    <message>
        <source>Edit address book</source>
        <translation>Adressbuch bearbeiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Name des Adressbuchs</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
</context>
<context>
    <name>TAddressBookListForm</name>
    <message>
        <source>Address book manager</source>
        <translation>Adressbuchverwaltung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Neues Adressbuch hinzufügen...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Neues Adressbuch hinzufügen</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Adressbuch bearbeiten...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Adressbuch bearbeiten</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Adressbuch löschen...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Adressbuch löschen</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Nach oben verschieben...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Nach unten verschieben...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Ein Adressbuch mit demselben Pfad ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Möchten Sie &quot;%1&quot; wirklich aus der Liste entfernen?</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Die Datei dieses Adressbuchs ist beschädigt und wurde nicht geladen. Sie wird unverändert beiseitegelegt: Das Adressbuch bleibt leer und wird erst wieder gespeichert, wenn seine Datei wieder gelesen werden kann.

Datei: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Zugriff gewährt</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Bitte geben Sie Ihre Zugangsdaten ein</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Zertifikat wird geprüft...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Anmeldung vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Warten, bis der entfernte Benutzer die Verbindung annimmt...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Warten auf den entfernten Host...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Anmeldung über die Sicherheit des eigenen Servers...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Auf der Gegenseite ist kein Passwort gesetzt</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Falsches Einmalpasswort</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Verbindung vom entfernten Benutzer abgelehnt</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Fehler bei der Anmeldung über die Windows-Sicherheit</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Ungültige Zugangsdaten</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Mit dem aktuellen Sicherheitskontext ist kein Zugriff auf den Host möglich. Bitte geben Sie gültige Zugangsdaten ein</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Anmeldung am Server erforderlich</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Keine Antwort vom Server</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Fehler bei der Anmeldung über die Sicherheit des eigenen Servers</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Ein unbekannter Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Diese Anmeldemethode ist in den Einstellungen des entfernten Hosts nicht aktiviert</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Verbindung nach Zeitüberschreitung abgelehnt</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Vorbereitung...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Anmeldung %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Auf dem entfernten Host muss mindestens eine Anmeldemethode aktiviert sein.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>Der Schlüssel des Hosts stimmt nicht mit dem überein, den Viewer in den Einstellungen gespeichert hat. Entweder hat der Administrator des Hosts den Schlüssel geändert, oder Sie sind tatsächlich mit einem anderen Computer verbunden, der sich als dieser Host ausgibt.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Wenn Sie diese Änderung erwartet haben und dem neuen Schlüssel vertrauen, klicken Sie auf &quot;Ja&quot;, um den gespeicherten Schlüssel zu ersetzen und die Verbindung fortzusetzen.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Wenn Sie die Verbindung fortsetzen möchten, ohne den gespeicherten Schlüssel zu ersetzen, klicken Sie auf &quot;Nein&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Wenn Sie die Verbindung ganz abbrechen möchten, klicken Sie auf &quot;Abbrechen&quot;. Nur &quot;Abbrechen&quot; ist GARANTIERT sicher.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Neuen Schlüssel speichern?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Verbindung nicht möglich.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Die Anmeldung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Attempts left:</source>
        <translation>Verbleibende Versuche:</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Passwort speichern</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Name der Verbindung:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP-Adresse, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; oder DNS-Name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Einmalpasswort eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Normale Ansicht</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Gestreckte Ansicht</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Vollzugriff</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Strg+Alt+Entf senden</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Entfernte Zwischenablage abrufen</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Entfernte Zwischenablage setzen</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Zwischenablage als Tastenanschläge senden</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Tastenkombinationen an den entfernten Computer senden</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Vollzugriff]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Nur ansehen]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitore</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Ansichtsmodus</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Tasten senden</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Gesamter Desktop</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primär</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Verbindung wurde unterbrochen. Neue Verbindung wird aufgebaut...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
</TS>
