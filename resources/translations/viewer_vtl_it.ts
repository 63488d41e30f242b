<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Indirizzo IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Ordinamento</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Accesso automatico</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Ultimo IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Ignorato: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Ignorato: già aggiornato</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Invio in corso...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>In attesa dell&apos;Host... mancano %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Non aggiornato</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>connessione rimossa dalla rubrica</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Gli Agent si aggiornano scaricando un nuovo file</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>già %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>connessione in corso; l&apos;Host scarica il pacchetto mentre il comando viene eseguito</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>accesso in corso per inviare il comando</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>autenticazione non riuscita, comando non inviato</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, comando non inviato</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>accesso non completato, comando non inviato</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>connessione persa, comando non recapitato</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>comando recapitato alle %1, l&apos;Host sta installando</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>comando inviato alle %1, connessione interrotta (probabilmente l&apos;Host sta installando)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>L&apos;Host è ancora online con %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>L&apos;Host è andato offline (installazione)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>L&apos;Host si è riavviato ma indica ancora %1 dopo %2 min: consultare il registro dell&apos;Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online con %1 dopo %2 min, mai andato offline: verificare l&apos;autorizzazione all&apos;aggiornamento remoto e l&apos;accesso a Internet sull&apos;Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>nessuna connessione per %1 min dopo il comando</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>interrotto dall&apos;utente</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Aggiorna Host</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>avviato per %1 Host, versione di destinazione %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>terminato: %1 aggiornati, %2 non riusciti, %3 ignorati (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Rapporto di aggiornamento degli Host</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Versione di destinazione: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Avviato %1, terminato %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Host: %1, aggiornati: %2, non riusciti: %3, ignorati: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Indirizzo o ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Aggiorna Host</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Seleziona Host</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Aggiorna Host</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Selezionare gli Host da aggiornare alla versione %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Selezionare gli Host da aggiornare</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Mostra gli Host già aggiornati</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Mostra gli Host offline</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Nota</translation>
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
        <translation>Versione sconosciuta</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Obsoleto</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Già aggiornato</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Selezionati: %1 di %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Spunta selezionati</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Togli la spunta ai selezionati</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Selezionare almeno un Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Impossibile verificare la versione attuale dell&apos;Host. Verificare la connessione a Internet e riprovare.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Aggiornamento degli Host alla versione %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 Host su %2 completati, tempo trascorso: %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Ogni Host ha %1 minuti per tornare online dopo il comando.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Invio</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>In attesa dell&apos;Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Non riusciti</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Non aggiornato</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Ignorati</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>L&apos;aggiornamento continua anche se si chiude questa finestra. Per riaprirla: Gestisci &gt; Aggiorna Host.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Aggiornamento completato</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Aggiornamento interrotto</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Aggiornamento alla versione %1 dell&apos;Host completato alle %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Aggiornamento alla versione %1 dell&apos;Host interrotto alle %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Host inviati, %2 ignorati</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Da verificare (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Ignorati (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Aggiornati (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Riprova i non riusciti (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Seleziona nella rubrica</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Aggiorna altri Host...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Copia rapporto</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>L&apos;Host non risponde? Vedere &lt;a href=&quot;%1&quot;&gt;come riparare un Host che non si avvia&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>File di testo (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: pubblico</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/Sconosciuto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gestisci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Rubriche</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Registro connessioni</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Aggiungi connessione...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Aggiunge una nuova connessione</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importa connessioni...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importa connessioni da un file</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Esporta connessioni...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Esporta connessioni in un file</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Gestione rubriche...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Proprietà...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Proprietà della connessione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Aggiorna Host...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Controllo completo</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Solo visualizzazione</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Informazioni su Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Informazioni su Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Gestione alimentazione</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Messaggio di testo</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Proprietà di connessione predefinite...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contratto di licenza...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Verifica aggiornamenti...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Verifica la presenza di una nuova versione</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Ripristina disposizione dei pannelli</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostra navigazione</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Mostra registro connessioni</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Gestione server...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Gestione server</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Opzioni del programma</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Rubrica danneggiata</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Impossibile caricare la rubrica &quot;%1&quot;: il suo file e la copia di backup del file sono danneggiati.

File: %2

Metterla da parte lascia il file com&apos;è: la rubrica resta vuota e non viene salvata finché il suo file non può essere letto di nuovo. Oppure sostituirla con una rubrica vuota: il file danneggiato viene conservato accanto con un altro nome.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Metti da parte</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Sostituisci con una rubrica vuota</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Impossibile mettere da parte il file danneggiato della rubrica &quot;%1&quot;. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>File di rubrica (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Esporta connessioni</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Impossibile esportare le connessioni nel file selezionato.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importa connessioni</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Il file selezionato non è una rubrica valida.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Errore della rubrica.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Testo di prova</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Accesso a %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Impossibile eseguire l&apos;azione. Accesso negato.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Il server di sincronizzazione non è raggiungibile, è offline o l&apos;accesso è negato.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Conferma riavvio</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Riavviare l&apos;applicazione per ripristinare la disposizione dei pannelli. Continuare?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Importazione completata: aggiunte %1 e %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n connessione</numerusform>
            <numerusform>%n connessioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n cartella</numerusform>
            <numerusform>%n cartelle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Errore della rubrica.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Impossibile eseguire l&apos;azione. Il server di sincronizzazione non è raggiungibile o è offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accesso negato.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Altre informazioni</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>È disponibile una nuova versione. Aprire la pagina di download?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Impossibile verificare la presenza di una nuova versione.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Si è verificato un errore sconosciuto durante la verifica degli aggiornamenti.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>La versione in uso è la più recente.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Impossibile avviare un browser web. La nuova versione è disponibile all&apos;indirizzo %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contratto di licenza...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Versione: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Versione OpenSSL di compilazione di Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Versione OpenSSL di Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Versione OpenSSL esterna: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Aggiungi rubrica</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Tipo di rubrica</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Remota (sincronizzata)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>File della rubrica</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Crea un nuovo file di rubrica</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Apri un file di rubrica esistente</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Rubriche disponibili</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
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
        <translation>Modifica rubrica</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Nome della rubrica</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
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
        <translation>Gestione rubriche</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Aggiungi rubrica...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Aggiungi rubrica</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Modifica rubrica...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Modifica rubrica</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Elimina rubrica...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Elimina rubrica</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Sposta su...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Sposta giù...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Esiste già una rubrica con lo stesso percorso.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Rimuovere &quot;%1&quot; dall&apos;elenco?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>local</source>
        <translation>locale</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(file non trovato) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Il file di questa rubrica è danneggiato e non è stato caricato. Viene messo da parte senza modifiche: la rubrica resta vuota e non viene salvata finché il suo file non può essere letto di nuovo.

File: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>L&apos;Host remoto non supporta la modalità terminale.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Inizializzazione della connessione...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Accesso consentito</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Immettere le credenziali di accesso</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Convalida del certificato...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Autenticazione interrotta dall&apos;utente</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>In attesa che l&apos;utente remoto accetti la connessione...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>In attesa dell&apos;host remoto...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Autenticazione tramite la sicurezza del server personalizzato...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autenticazione...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Nessuna password impostata sul lato remoto</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Password monouso errata</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Connessione rifiutata dall&apos;utente remoto</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Si è verificato un errore di autenticazione della sicurezza di Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Credenziali utente non valide</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Impossibile accedere all&apos;Host con il contesto di sicurezza attuale. Immettere credenziali valide</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>È necessario accedere al server</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Nessuna risposta dal server</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Errore di autenticazione tramite la sicurezza del server personalizzato</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Si è verificato un errore sconosciuto!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Questo metodo di autenticazione non è abilitato nelle impostazioni dell&apos;Host remoto</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Connessione rifiutata per timeout</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparazione...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Autenticazione %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Sull&apos;Host remoto deve essere abilitato almeno un metodo di autenticazione.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>La chiave dell&apos;host non corrisponde a quella memorizzata da Viewer nelle impostazioni. Significa che l&apos;amministratore dell&apos;host ha cambiato la chiave oppure che in realtà ci si è connessi a un altro computer che si spaccia per l&apos;host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Se questa modifica era prevista e la nuova chiave è attendibile, fare clic su &quot;Sì&quot; per aggiornare la chiave memorizzata da Viewer e proseguire la connessione.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Per proseguire la connessione senza aggiornare la chiave memorizzata, fare clic su &quot;No&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Per abbandonare del tutto la connessione, fare clic su &quot;Annulla&quot;. &quot;Annulla&quot; è l&apos;UNICA scelta sicura garantita.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Salvare la nuova chiave?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Impossibile connettersi.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Impossibile avviare il processo di autenticazione.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Avviso di sicurezza</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Avviso sul certificato. Possibile violazione della sicurezza.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Tentativi rimasti: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Preparazione di %n file copiato sul computer remoto...</numerusform>
            <numerusform>Preparazione di %n file copiati sul computer remoto...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Ricezione di %n file copiato sul computer remoto: %1 di %2</numerusform>
            <numerusform>Ricezione di %n file copiati sul computer remoto: %1 di %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>occupano %1 e qui sono liberi solo %2 di spazio su disco.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>occupano %1, più dei %2 che si possono ricevere in una volta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>impossibile ricevere &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>il computer remoto non ha elencato la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>sono più di %1 tra file e cartelle.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>le loro cartelle sono annidate per più di %1 livelli.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>nessuno dei loro nomi può essere usato qui.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>il nome &quot;%1&quot; non può essere usato qui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>impossibile creare &quot;%1&quot; qui (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>impossibile creare qui la loro cartella (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>non sono stati ricevuti.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>I file copiati sul computer remoto non possono essere incollati qui: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Impossibile caricare la rubrica %1 dal suo file %2. Le modifiche non potrebbero essere salvate, quindi vengono rifiutate finché il file danneggiato non viene sostituito.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Copia</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Nome della connessione:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Connessione diretta</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Indirizzo IP o nome DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Connessione Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Server Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Sicurezza con password singola</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Sicurezza Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Metodo di autenticazione:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Password singola</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Sicurezza di Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sicurezza del server personalizzato</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Accesso automatico (solo connessioni dirette e tramite server personalizzato)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Verifica lo stato online delle connessioni dirette</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Porta dell&apos;Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usa IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Server proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Impostazioni proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Adattata</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Schermo intero adattato</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Scorrimento avanzato del mouse</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Mantieni le proporzioni</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec di nuova generazione</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Bilanciato</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Codec classico</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Formato colore:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bit (16 777 215 colori)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bit (65 535 colori)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bit (256 colori)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bit (16 colori)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 colori)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Abilita limite FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Oscura lo schermo dell&apos;host</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Blocca mouse e tastiera dell&apos;host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Disattiva Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Rimuovi sfondo</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Cattura le finestre con trasparenza (alpha blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Blocca la workstation alla disconnessione</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Chiudi la sessione della connessione alla disconnessione</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Ordinamento:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Puntatore del mouse locale</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Dai al cursore locale la forma del cursore remoto</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Mostra il cursore locale come un punto</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Usa la forma standard del cursore</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Visualizzazione del cursore del computer remoto</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modalità solo visualizzazione attiva</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Modalità di input da tastiera</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Input tramite scan code (predefinito)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Input Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Imposta come predefinito per le nuove connessioni</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Generale</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sicurezza</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Autenticazione</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Rete</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Modalità schermo remoto</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Proprietà aggiuntive</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursore</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Tastiera</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Non modificato</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Conferma ripristino</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Ripristinare i parametri predefiniti?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Proprietà di connessione predefinite</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Proprietà: connessioni selezionate - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Proprietà: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Server Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostra cartella dei registri</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Download dei file</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Caricamento dei file</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Eliminazione dei file</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Impossibile stabilire la connessione per il trasferimento file.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Eliminazione: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 di %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Da: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Velocità: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 di %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Il trasferimento file è terminato con errori.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Copia dei file</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>File corrente:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Velocità: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Aggiungi segnalibro</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Il computer remoto non risponde</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Trasferimento file</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Cartella di file</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Impossibile aprire la cartella:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Impossibile stabilire la connessione per il trasferimento file.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>Il computer remoto non ha risposto.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>Il computer remoto ha inviato un elenco della cartella che non è stato possibile leggere.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>Il computer remoto ha negato l&apos;accesso alla cartella:
%1

Su un Mac, consentire all&apos;Host o all&apos;Agent di accedere ai file: fare clic sulla sua icona nella barra dei menu e scegliere Accesso al sistema.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Desktop comune</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Dati dei programmi</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Aprire prima una cartella di origine e una di destinazione.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Aprire prima una cartella.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Eliminare %n elemento selezionato?</numerusform>
            <numerusform>Eliminare %n elementi selezionati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Impossibile rinominare.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Esegui come utente corrente</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Accedi al file system remoto con l&apos;account dell&apos;utente connesso</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Esegui come sistema</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Accedi al file system remoto con l&apos;account SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Aggiungi cartella corrente...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Gestisci segnalibri...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Computer locale</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Computer remoto</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Vai alla radice (Computer)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Aggiorna</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Modifica</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Copia</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Sposta</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Nuova cartella</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Elimina</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Segnalibri</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n file, %1</numerusform>
            <numerusform>%n file, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Selezionato: %n, %1</numerusform>
            <numerusform>Selezionati: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Non copiato, perché la destinazione è l&apos;elemento stesso o si trova al suo interno:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Il file è troppo grande per essere modificato (%1).
Il limite di dimensione per la modifica è %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Impossibile modificare questo file: il suo nome non è un semplice nome di file.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>La connessione al computer remoto è stata persa.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Questi file modificati contengono modifiche che il computer remoto non ha ancora:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Queste copie sono ancora in corso:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Lasciarle terminare prima che la finestra si chiuda? Con &quot;No&quot; vengono interrotte.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Caricare le modifiche prima che la finestra si chiuda? Con &quot;No&quot; restano solo nelle copie modificate.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Caricare le modifiche e lasciar terminare le copie prima che la finestra si chiuda? Con &quot;No&quot; le modifiche restano solo nelle copie modificate e le copie vengono interrotte.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>L&apos;intero file system (&quot;/&quot;) non viene copiato.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Non copiati, perché non sono né file né cartelle:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Nessun programma è associato a &quot;%1&quot;: impossibile aprirlo.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Nessun programma è associato a &quot;%1&quot;: impossibile aprirlo.
La copia si trova in %2; le modifiche salvate lì vengono caricate quando questa finestra torna attiva.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Le modifiche a %1 non sono state caricate: il file sul computer remoto mantiene il contenuto precedente.
La copia modificata si trova in %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Impossibile usare questo nome: un nome non può essere &quot;.&quot; o &quot;..&quot; e non può contenere &quot;/&quot;, &quot;\&quot; o un carattere NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Né file né cartella, escluso: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Impossibile copiare il collegamento %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Impossibile leggere la cartella %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Non copiato, perché la destinazione è l&apos;elemento stesso o si trova al suo interno: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Gestisci segnalibri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Seleziona server Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Usa il server predefinito</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usa IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Server personalizzato:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Codice PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salva password</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salva password</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Impossibile creare la cartella.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>L&apos;Host ha inviato un elemento che non è né un file né una cartella: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>File/directory eliminato: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>File/directory non trovato: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>File/directory non eliminato: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>L&apos;Host ha risposto con un errore sconosciuto %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>L&apos;Host ha indicato un percorso fuori dalla selezione, ignorato: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Directory creata: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Impossibile creare la directory: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Download del file %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Il file &quot;%1&quot; esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorato: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Il file verrà sovrascritto: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Impossibile sostituire il file: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Impossibile scrivere il file: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download completato</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Risposta inattesa %1 dall&apos;Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Troppe voci o livelli di cartelle sotto %1 (al massimo %2 voci e %3 livelli)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>La selezione contiene un elemento che non è né un file né una cartella: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Caricamento del file %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Directory non trovata: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Collegamento a una cartella ignorato: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Ignora tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Nuova connessione</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nome della connessione:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Indirizzo IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; o nome DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Immettere la password monouso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Verifica aggiornamenti:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Ultima verifica:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Prossima verifica:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Verifica aggiornamenti ora!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Notifiche integrate</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Disattiva il recupero automatico delle notifiche</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Recupera tutte le notifiche</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Lingua dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Tema dell&apos;interfaccia:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Registro connessioni</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Registrazione degli errori</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Salva su disco</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostra cartella dei registri</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Backup della rubrica</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Directory di backup</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Mostra cartella dei backup</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Aggiornamento</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Il cambio di lingua avrà effetto al riavvio dell&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Gestione alimentazione</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Riavvia il computer remoto</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Riavvia in modalità provvisoria</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Arresta il computer remoto</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Disconnetti l&apos;utente remoto</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Blocca il computer remoto</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Sospendi il computer remoto</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Metti in ibernazione il computer remoto</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Spegni lo schermo remoto</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Accendi lo schermo remoto</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Gestione alimentazione - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Applicare l&apos;azione di alimentazione selezionata a %n destinatario?</numerusform>
            <numerusform>Applicare l&apos;azione di alimentazione selezionata a %n destinatari?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Usa server proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Tipo di proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Server proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Il server proxy richiede una password</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Specificare l&apos;indirizzo del server proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Vista normale</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Vista adattata</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Controllo completo</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Invia Ctrl+Alt+Canc</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Ottieni gli appunti remoti</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Imposta gli appunti remoti</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Invia gli appunti come sequenza di tasti</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Invia combinazioni di tasti al computer remoto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Controllo]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Visualizzazione]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Invia tasti</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Intero desktop</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (principale)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La connessione è stata interrotta. Riconnessione in corso...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Indirizzo:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usa IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Impronta digitale del certificato:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Modifica server: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nuovo server</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Gestione server</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Rimuovere &quot;%1&quot; dall&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Elenco delle rubriche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Ignora quelle spuntate</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salva password</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Accedi automaticamente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Seleziona server:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Server...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Nome utente o password non validi.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Errore della chiave pubblica.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Errore della rubrica.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Avviso di sicurezza</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Avviso sul certificato. Possibile violazione della sicurezza.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>La chiave del server non corrisponde a quella memorizzata da Viewer nelle impostazioni. Significa che l&apos;amministratore del server ha cambiato la chiave oppure che in realtà ci si è connessi a un altro computer che si spaccia per il server.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Se questa modifica era prevista e la nuova chiave è attendibile, fare clic su &quot;Sì&quot; per aggiornare la chiave memorizzata da Viewer e proseguire la connessione.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Per proseguire la connessione senza aggiornare la chiave memorizzata, fare clic su &quot;No&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Per abbandonare del tutto la connessione, fare clic su &quot;Annulla&quot;. &quot;Annulla&quot; è l&apos;UNICA scelta sicura garantita.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Salvare la nuova chiave?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Impronta digitale SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>È disponibile una nuova rubrica</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Sul server è disponibile una nuova rubrica sincronizzata. Cosa si desidera fare?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Mostra elenco delle rubriche</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>La versione del server non è supportata.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - Terminale</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumenta zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci zoom</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Reimposta zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Contesto utente</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Utente corrente</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Account del sistema operativo…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Accedi con il nome utente e la password di un account del computer remoto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Prompt dei comandi</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell predefinita</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Account del sistema operativo (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Nessun utente connesso</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sessione terminata</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sessione in corso</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Autorizzazione non riuscita</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>L&apos;Host remoto non consente l&apos;accesso con un account del sistema operativo.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>L&apos;Host remoto non supporta la modalità terminale.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Accesso rifiutato</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>Il computer remoto ha rifiutato l&apos;accesso come &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Accedi con un account del sistema operativo</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Controllare il nome utente e la password, quindi accedere di nuovo.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Accedi con un account del sistema operativo</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Immettere il nome utente e la password di un account su %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>La password viene inviata all&apos;Host tramite la connessione crittografata e non viene salvata.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Messaggio di testo</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Non chiudere questa finestra dopo l&apos;invio</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Messaggio di testo - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Inviare il messaggio a %n destinatario?</numerusform>
            <numerusform>Inviare il messaggio a %n destinatari?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Non è rimasto alcun destinatario. Chiudere la finestra ed eliminare il messaggio?</translation>
    </message>
</context>
</TS>
