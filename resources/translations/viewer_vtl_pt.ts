<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</TS>
