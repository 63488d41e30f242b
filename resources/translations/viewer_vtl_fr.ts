<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Adresse IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Type de connexion</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Ouverture de session auto</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Dernière IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Ignoré&#xa0;: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Ignoré&#xa0;: à jour</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Ouverture de session...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Attente du Host... il reste %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Non mis à jour</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Pas de réponse</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>connexion supprimée du carnet d&apos;adresses</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Les Agents sont mis à jour par le téléchargement d&apos;un nouveau fichier</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>déjà %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>connexion en cours&#xa0;; le Host télécharge le paquet pendant l&apos;exécution de la commande</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>ouverture de session pour envoyer la commande</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>échec de l&apos;authentification, commande non envoyée</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host hors ligne, commande non envoyée</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>l&apos;ouverture de session n&apos;a pas abouti, commande non envoyée</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>connexion perdue, commande non remise</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>commande remise à %1, le Host est en cours d&apos;installation</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>commande envoyée à %1, connexion interrompue (le Host est probablement en cours d&apos;installation)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>Le Host est toujours en ligne avec %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>Le Host est passé hors ligne (installation)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>Le Host a redémarré mais indique toujours %1 après %2 min&#xa0;: consultez le journal du Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host en ligne avec %1 après %2 min, jamais passé hors ligne&#xa0;: vérifiez l&apos;autorisation de mise à jour à distance et l&apos;accès Internet sur le Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>aucune connexion pendant %1 min après la commande</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>arrêté par l&apos;utilisateur</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Mise à jour des Hosts</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>démarrée pour %1 Host(s), version cible %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>terminée&#xa0;: %1 mis à jour, %2 en échec, %3 ignorés (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Rapport de mise à jour des Hosts</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Version cible&#xa0;: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Démarrée %1, terminée %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts&#xa0;: %1, mis à jour&#xa0;: %2, en échec&#xa0;: %3, ignorés&#xa0;: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Adresse ou ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Mise à jour des Hosts</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Sélectionner les Hosts</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Mise à jour des Hosts</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Sélectionnez les Hosts à mettre à jour vers la version %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Sélectionnez les Hosts à mettre à jour</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Afficher les Hosts à jour</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Afficher les Hosts hors ligne</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message id="xvm.su.status-online">
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Version inconnue</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Obsolète</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Sélectionnés&#xa0;: %1 sur %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Cocher la sélection</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Décocher la sélection</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Sélectionnez au moins un Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Impossible de vérifier la version actuelle du Host. Vérifiez la connexion Internet et réessayez.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Mise à jour des Hosts vers la version %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 Hosts sur %2 traités, temps écoulé&#xa0;: %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Chaque Host dispose de %1 minutes pour revenir en ligne après la commande.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Attente du Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Non mis à jour</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Pas de réponse</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Ignorés</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>La mise à jour continue si vous fermez cette fenêtre. Rouvrez-la depuis Gérer &gt; Mettre à jour les Hosts.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Mise à jour terminée</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Mise à jour arrêtée</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Mise à jour vers la version %1 du Host terminée à %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Mise à jour vers la version %1 du Host arrêtée à %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts envoyés, %2 ignorés</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>À vérifier (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Ignorés (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Mis à jour (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Relancer les échecs (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Sélectionner dans le carnet d&apos;adresses</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Mettre à jour d&apos;autres Hosts...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>Le Host ne répond pas&#xa0;? Consultez &lt;a href=&quot;%1&quot;&gt;comment réparer un Host qui ne démarre pas&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Fichiers texte (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID&#xa0;: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID&#xa0;: public</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Session ouverte</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Hors ligne/Inconnu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Journal des connexions</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Ajouter une connexion...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Ajoute une nouvelle connexion</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importer des connexions...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importer des connexions depuis un fichier</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Exporter des connexions...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Exporter des connexions vers un fichier</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Gestionnaire de carnets d&apos;adresses...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propriétés de la connexion</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Mettre à jour les Hosts...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Contrôle total</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Affichage seul</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>À propos de Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>À propos de Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Gestion de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Propriétés de connexion par défaut...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrat de licence...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Réinitialiser la disposition des panneaux</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Afficher la navigation</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Afficher le journal des connexions</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Gestionnaire de serveurs...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Carnet d&apos;adresses endommagé</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Le carnet d&apos;adresses «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: son fichier et la copie de sauvegarde de ce fichier sont endommagés.

Fichier&#xa0;: %2

Mettez-le de côté pour laisser le fichier tel quel&#xa0;: le carnet reste vide et n&apos;est pas enregistré tant que son fichier ne peut pas être relu. Ou remplacez-le par un carnet vide&#xa0;: le fichier endommagé est conservé à côté sous un autre nom.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Mettre de côté</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Remplacer par un carnet vide</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Le fichier endommagé du carnet d&apos;adresses «&#xa0;%1&#xa0;» n&apos;a pas pu être mis de côté. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Fichiers de carnet d&apos;adresses (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Exporter des connexions</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Impossible d&apos;exporter les connexions vers le fichier sélectionné.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importer des connexions</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>Le fichier sélectionné n&apos;est pas un carnet d&apos;adresses valide.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Erreur de carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Texte de test</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Connexion à %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Impossible d&apos;effectuer l&apos;action. Accès refusé.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>Le serveur de synchronisation est inaccessible ou hors ligne, ou l&apos;accès est refusé.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Confirmer le redémarrage</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Redémarrez l&apos;application pour réinitialiser la disposition des panneaux. Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Importation terminée&#xa0;: ajout de %1 et %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n connexion</numerusform>
            <numerusform>%n connexions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Erreur de carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Impossible d&apos;effectuer l&apos;action. Le serveur de synchronisation est inaccessible ou hors ligne.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Une nouvelle version est disponible. Ouvrir la page de téléchargement&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Impossible de rechercher une nouvelle version.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Une erreur inconnue s&apos;est produite lors de la recherche de mises à jour.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Vous disposez de la dernière version.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Aucun navigateur web n&apos;a pu être démarré. La nouvelle version est proposée à l&apos;adresse %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Tous droits réservés.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrat de licence...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliothèques</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Site web&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Version&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Version OpenSSL de compilation de Qt&#xa0;: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Version OpenSSL de Qt&#xa0;: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Version OpenSSL externe&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Ajouter un carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Type de carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Distant (synchronisé)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Fichier du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Créer un fichier de carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Ouvrir un fichier de carnet d&apos;adresses existant</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Carnets d&apos;adresses disponibles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Modifier le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Nom du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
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
        <translation>Gestionnaire de carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Ajouter un carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Ajouter un carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Modifier le carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Modifier le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Supprimer le carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Supprimer le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Monter...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Descendre...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Un carnet d&apos;adresses ayant le même chemin existe déjà.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Voulez-vous vraiment retirer «&#xa0;%1&#xa0;» de la liste&#xa0;?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>cloud</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(fichier introuvable) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>Le fichier de ce carnet d&apos;adresses est endommagé et n&apos;a pas été chargé. Il est mis de côté sans modification&#xa0;: le carnet reste vide et n&apos;est pas enregistré tant que son fichier ne peut pas être relu.

Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Le Host distant ne prend pas en charge le mode terminal.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Initialisation de la connexion...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Accès accordé</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Veuillez saisir vos identifiants</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Validation du certificat...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Authentification interrompue par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Attente de l&apos;acceptation de la connexion par l&apos;utilisateur distant...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Attente de l&apos;hôte distant...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Authentification par la sécurité du serveur personnalisé...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Authentification...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Aucun mot de passe défini côté distant</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Mot de passe à usage unique incorrect</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Connexion refusée par l&apos;utilisateur distant</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Une erreur d&apos;authentification de la sécurité Windows s&apos;est produite</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Identifiants non valides</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Impossible d&apos;accéder au Host avec le contexte de sécurité actuel. Veuillez saisir des identifiants valides</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Connexion au serveur requise</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Pas de réponse du serveur</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Erreur d&apos;authentification par la sécurité du serveur personnalisé</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Une erreur inconnue s&apos;est produite&#xa0;!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Cette méthode d&apos;authentification n&apos;est pas activée dans les paramètres du Host distant</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Connexion refusée après expiration du délai</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Préparation...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Authentification %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Au moins une méthode d&apos;authentification doit être activée sur le Host distant.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>La clé de l&apos;hôte ne correspond pas à celle que Viewer a enregistrée dans ses paramètres. Soit l&apos;administrateur de l&apos;hôte a changé la clé, soit vous êtes en réalité connecté à un autre ordinateur qui se fait passer pour l&apos;hôte.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Si vous attendiez ce changement et faites confiance à la nouvelle clé, cliquez sur «&#xa0;Oui&#xa0;» pour mettre à jour la clé enregistrée par Viewer et poursuivre la connexion.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Si vous voulez poursuivre la connexion sans mettre à jour la clé enregistrée, cliquez sur «&#xa0;Non&#xa0;».</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Si vous voulez abandonner complètement la connexion, cliquez sur «&#xa0;Annuler&#xa0;». «&#xa0;Annuler&#xa0;» est le SEUL choix garanti sans risque.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Enregistrer la nouvelle clé&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Connexion impossible.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Impossible d&apos;initialiser l&apos;authentification.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerte de sécurité</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Avertissement de certificat. Faille de sécurité possible.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Tentatives restantes&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Préparation de %n fichier copié sur l&apos;ordinateur distant...</numerusform>
            <numerusform>Préparation de %n fichiers copiés sur l&apos;ordinateur distant...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Réception de %n fichier copié sur l&apos;ordinateur distant&#xa0;: %1 sur %2</numerusform>
            <numerusform>Réception de %n fichiers copiés sur l&apos;ordinateur distant&#xa0;: %1 sur %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>ils représentent %1, et il ne reste ici que %2 d&apos;espace disque libre.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>ils représentent %1, plus que les %2 qui peuvent être reçus en une seule fois.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être reçu (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>l&apos;ordinateur distant n&apos;a pas listé le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>ils comptent plus de %1 fichiers et dossiers.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>leurs dossiers sont imbriqués sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>aucun de leurs noms ne peut être utilisé ici.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>le nom «&#xa0;%1&#xa0;» ne peut pas être utilisé ici.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être créé ici (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>leur dossier ne peut pas être créé ici (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>ils n&apos;ont pas été reçus.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Les fichiers copiés sur l&apos;ordinateur distant ne peuvent pas être collés ici&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Le carnet d&apos;adresses %1 n&apos;a pas pu être chargé depuis son fichier %2. Ses modifications ne pourraient pas être enregistrées&#xa0;: elles sont donc refusées jusqu&apos;au remplacement du fichier endommagé.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Copie</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Nom de la connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Connexion directe</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Adresse IP ou nom DNS&#xa0;:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Connexion Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Serveur Internet-ID&#xa0;:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Sécurité par mot de passe unique</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Sécurité Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Méthode d&apos;authentification&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Mot de passe unique</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Sécurité Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Sécurité du serveur personnalisé</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Supplémentaire</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Ouverture de session auto (connexions directes et via serveur personnalisé uniquement)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Vérifier l&apos;état en ligne des connexions directes</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Port du Host&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utiliser IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serveur proxy&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Paramètres du proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Étiré</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Plein écran étiré</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Défilement avancé de la souris</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec nouvelle génération</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Codec classique</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Format de couleur&#xa0;:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bits (16 777 215 couleurs)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bits (65 535 couleurs)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bits (256 couleurs)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bits (16 couleurs)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 couleurs)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Activer la limite d&apos;images par seconde</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Masquer l&apos;écran de l&apos;hôte</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Verrouiller la souris et le clavier de l&apos;hôte</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Désactiver Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Supprimer le fond d&apos;écran</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Capturer les fenêtres semi-transparentes</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Verrouiller la station de travail à la déconnexion</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Fermer la session à la déconnexion</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Ordre de tri&#xa0;:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Pointeur de souris local</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Donner au curseur local la forme du curseur distant</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Afficher le curseur local sous forme de point</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Utiliser la forme de curseur standard</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Affichage du curseur de l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Mode affichage seul actif</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Mode de saisie au clavier</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Saisie par codes de touche (par défaut)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Saisie Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Définir par défaut pour les nouvelles connexions</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Général</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Sécurité</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Authentification</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Réseau</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Mode d&apos;écran distant</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Propriétés supplémentaires</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Curseur</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Clavier</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Non modifié</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Confirmer la restauration</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Voulez-vous vraiment restaurer les paramètres par défaut&#xa0;?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Propriétés de connexion par défaut</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Propriétés&#xa0;: connexions sélectionnées - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Propriétés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Serveur Internet-ID&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Afficher le dossier des journaux</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Téléchargement des fichiers</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Envoi des fichiers</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Suppression des fichiers</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Impossible d&apos;établir la connexion de transfert de fichiers.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Suppression&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 sur %2 (%3 %)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De&#xa0;: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Vers&#xa0;: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Vitesse&#xa0;: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 sur %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>Le transfert de fichiers s&apos;est terminé avec des erreurs.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Copie des fichiers</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Fichier en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Vitesse&#xa0;: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Ajouter un favori</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>Le poste distant ne répond pas</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transfert de fichiers</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Dossier de fichiers</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Impossible d&apos;établir la connexion de transfert de fichiers.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>L&apos;ordinateur distant n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>L&apos;ordinateur distant a envoyé une liste de dossier illisible.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>L&apos;ordinateur distant a refusé l&apos;accès au dossier&#xa0;:
%1

Sur un Mac, autorisez le Host ou l&apos;Agent à accéder aux fichiers&#xa0;: cliquez sur son icône dans la barre des menus et choisissez Accès au système.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Bureau commun</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Données des programmes</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Ouvrez d&apos;abord un dossier source et un dossier de destination.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Ouvrez d&apos;abord un dossier.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Supprimer %n élément sélectionné&#xa0;?</numerusform>
            <numerusform>Supprimer les %n éléments sélectionnés&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Impossible de renommer.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Exécuter en tant qu&apos;utilisateur actuel</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Accéder au système de fichiers distant avec le compte de l&apos;utilisateur connecté</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Exécuter en tant que système</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Accéder au système de fichiers distant avec le compte SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Ajouter le dossier actuel...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Gérer les favoris...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Ordinateur local</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Ordinateur distant</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Aller à la racine (Poste de travail)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Actualiser</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Modifier</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Copier</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Déplacer</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Nouveau dossier</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Supprimer</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoris</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n fichier, %1</numerusform>
            <numerusform>%n fichiers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Sélectionné&#xa0;: %n, %1</numerusform>
            <numerusform>Sélectionnés&#xa0;: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Non copié, car la destination est l&apos;élément lui-même ou se trouve à l&apos;intérieur&#xa0;:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>Le fichier est trop volumineux pour être modifié (%1).
La taille maximale pour la modification est de %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Ce fichier ne peut pas être modifié&#xa0;: son nom n&apos;est pas un simple nom de fichier.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>La connexion à l&apos;ordinateur distant a été perdue.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Ces fichiers modifiés contiennent des changements que l&apos;ordinateur distant n&apos;a pas encore&#xa0;:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Ces copies sont toujours en cours&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Les laisser se terminer avant la fermeture de la fenêtre&#xa0;? Avec «&#xa0;Non&#xa0;», elles sont arrêtées.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Envoyer les changements avant la fermeture de la fenêtre&#xa0;? Avec «&#xa0;Non&#xa0;», ils restent uniquement dans les copies modifiées.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Envoyer les changements et laisser les copies se terminer avant la fermeture de la fenêtre&#xa0;? Avec «&#xa0;Non&#xa0;», les changements restent uniquement dans les copies modifiées et les copies sont arrêtées.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>Le système de fichiers entier («&#xa0;/&#xa0;») n&apos;est pas copié.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Non copiés, car ce ne sont ni des fichiers ni des dossiers&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Aucun programme n&apos;est associé à «&#xa0;%1&#xa0;»&#xa0;: il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Aucun programme n&apos;est associé à «&#xa0;%1&#xa0;»&#xa0;: il ne peut pas être ouvert.
La copie se trouve à l&apos;emplacement %2&#xa0;; les changements qui y sont enregistrés sont envoyés lorsque cette fenêtre redevient active.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Les changements apportés à %1 n&apos;ont pas été envoyés&#xa0;: le fichier sur l&apos;ordinateur distant garde son ancien contenu.
Votre copie modifiée se trouve à l&apos;emplacement %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Ce nom ne peut pas être utilisé&#xa0;: un nom ne peut pas être «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;» et ne peut pas contenir «&#xa0;/&#xa0;», «&#xa0;\&#xa0;» ou un caractère NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Ni fichier ni dossier, ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Impossible de copier le lien %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Impossible de lire le dossier %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Non copié, car la destination est l&apos;élément lui-même ou se trouve à l&apos;intérieur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Gérer les favoris</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Sélectionner le serveur Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Utiliser le serveur par défaut</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utiliser IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Serveur personnalisé&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Code PIN&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Contrat de licence</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>Le Host a envoyé un élément qui n&apos;est ni un fichier ni un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Fichier/répertoire supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Fichier/répertoire introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Le fichier/répertoire n&apos;a pas été supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>Le Host a répondu avec une erreur inconnue %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>Le Host a indiqué un chemin hors de la sélection, ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Répertoire créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Impossible de créer le répertoire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Téléchargement du fichier %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Le fichier sera écrasé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Impossible de créer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Impossible de remplacer le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Impossible d&apos;écrire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Réponse inattendue %1 du Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Trop d&apos;entrées ou de niveaux de dossiers sous %1 (au plus %2 entrées et %3 niveaux)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>La sélection contient un élément qui n&apos;est ni un fichier ni un dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Envoi du fichier %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Répertoire introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Lien vers un dossier ignoré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Nouvelle connexion</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nom de la connexion&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Adresse IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; ou nom DNS&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Saisissez le mot de passe à usage unique</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Rechercher les mises à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Dernière vérification&#xa0;:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Prochaine vérification&#xa0;:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Rechercher les mises à jour maintenant&#xa0;!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Notifications intégrées</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Désactiver la récupération automatique des notifications</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Récupérer toutes les notifications</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Langue de l&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Thème de l&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Journal des connexions</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Journalisation des erreurs</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Enregistrer sur le disque</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Afficher le dossier des journaux</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Sauvegarder le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Répertoire de sauvegarde</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Afficher le dossier des sauvegardes</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Mise à jour</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>Le changement de langue prendra effet après le redémarrage de l&apos;application.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Gestion de l&apos;alimentation</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Redémarrer l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Redémarrer en mode sans échec</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Arrêter l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Fermer la session de l&apos;utilisateur distant</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Verrouiller l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Mettre l&apos;ordinateur distant en veille</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Mettre l&apos;ordinateur distant en veille prolongée</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Éteindre l&apos;écran distant</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Allumer l&apos;écran distant</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Gestion de l&apos;alimentation - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Appliquer l&apos;action d&apos;alimentation sélectionnée à %n destinataire&#xa0;?</numerusform>
            <numerusform>Appliquer l&apos;action d&apos;alimentation sélectionnée à %n destinataires&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Utiliser un serveur proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Type de proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Serveur proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>Le serveur proxy exige un mot de passe</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Indiquez l&apos;adresse du serveur proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Affichage étiré</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Contrôle total</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Envoyer Ctrl+Alt+Suppr</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Récupérer le presse-papiers distant</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Définir le presse-papiers distant</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Envoyer le presse-papiers sous forme de frappes</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Envoyer des combinaisons de touches à l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Contrôle]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Affichage]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Moniteurs</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Envoyer des touches</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Bureau entier</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (principal)</translation>
    </message>
</context>
<context>
    <name>TRenderFrame</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La connexion a été interrompue. Reconnexion...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utiliser IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Empreinte du certificat&#xa0;:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Modifier le serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Nouveau serveur</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Gestionnaire de serveurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Voulez-vous vraiment retirer «&#xa0;%1&#xa0;» de la liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Liste des carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Ignorer les éléments cochés</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Enregistrer le mot de passe</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Se connecter automatiquement</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Sélectionnez le serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Serveurs...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Nom d&apos;utilisateur ou mot de passe non valide.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Erreur de clé publique.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Erreur de carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerte de sécurité</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Avertissement de certificat. Faille de sécurité possible.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>La clé du serveur ne correspond pas à celle que Viewer a enregistrée dans ses paramètres. Soit l&apos;administrateur du serveur a changé la clé, soit vous êtes en réalité connecté à un autre ordinateur qui se fait passer pour le serveur.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Si vous attendiez ce changement et faites confiance à la nouvelle clé, cliquez sur «&#xa0;Oui&#xa0;» pour mettre à jour la clé enregistrée par Viewer et poursuivre la connexion.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Si vous voulez poursuivre la connexion sans mettre à jour la clé enregistrée, cliquez sur «&#xa0;Non&#xa0;».</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Si vous voulez abandonner complètement la connexion, cliquez sur «&#xa0;Annuler&#xa0;». «&#xa0;Annuler&#xa0;» est le SEUL choix garanti sans risque.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Enregistrer la nouvelle clé&#xa0;?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Empreinte SHA-1&#xa0;: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Un nouveau carnet d&apos;adresses est disponible</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Un nouveau carnet d&apos;adresses synchronisé est à votre disposition sur le serveur. Que voulez-vous faire&#xa0;?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Afficher la liste des carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>La version du serveur n&apos;est pas prise en charge.</translation>
    </message>
</context>
<context>
    <name>TTerminalForm</name>
    <message>
        <source>%1 - Terminal</source>
        <translation>%1 - Terminal</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Contexte utilisateur</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Utilisateur actuel</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Compte du système d&apos;exploitation…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Se connecter avec le nom d&apos;utilisateur et le mot de passe d&apos;un compte de l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Invite de commandes</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell par défaut</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Compte du système d&apos;exploitation (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Aucun utilisateur n&apos;a ouvert de session</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Session arrêtée</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Session en cours</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Échec de l&apos;autorisation</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>Le Host distant n&apos;autorise pas la connexion avec un compte du système d&apos;exploitation.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>Le Host distant ne prend pas en charge le mode terminal.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>L&apos;ordinateur distant a refusé la connexion en tant que «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Se connecter avec un compte du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Vérifiez le nom d&apos;utilisateur et le mot de passe, puis reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Se connecter avec un compte du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Saisissez le nom d&apos;utilisateur et le mot de passe d&apos;un compte sur %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>Le mot de passe est envoyé au Host par la connexion chiffrée et n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Message texte</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Ne pas fermer cette fenêtre après l&apos;envoi</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Message texte - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Envoyer le message à %n destinataire&#xa0;?</numerusform>
            <numerusform>Envoyer le message à %n destinataires&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Il ne reste aucun destinataire. Fermer la fenêtre et abandonner le message&#xa0;?</translation>
    </message>
</context>
</TS>
