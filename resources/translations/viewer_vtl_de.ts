<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
