<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Endereço IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Tipo de ligação</translation>
    </message>
    <message id="xvm.addressbook.col.status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="xvm.addressbook.col.ping">
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message id="xvm.addressbook.col.sort-order">
        <source>Sort order</source>
        <translation>Ordenação</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Último IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>Em fila</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Ignorado: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Ignorado: já atualizado</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>A iniciar sessão...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>A enviar...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>A aguardar o Host... faltam %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>Não atualizado</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Sem resposta</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>Não é possível ligar</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>ligação removida do livro de endereços</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>os Agents são atualizados transferindo um novo ficheiro</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>já está em %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>a ligar; o Host transfere o pacote enquanto o comando é executado</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>a iniciar sessão para enviar o comando</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>falha na autenticação, comando não enviado</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host offline, comando não enviado</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>o início de sessão não foi concluído, comando não enviado</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>ligação perdida, comando não entregue</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>comando entregue às %1, o Host está a instalar</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>comando enviado às %1, ligação interrompida (o Host está provavelmente a instalar)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>O Host continua online com %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>O Host ficou offline (a instalar)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>O Host reiniciou, mas continua a indicar %1 após %2 min: consulte o registo do Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online com %1 após %2 min, sem nunca ter ficado offline: verifique a permissão de atualização remota e o acesso à Internet no Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>sem ligação durante %1 min após o comando</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>parado pelo utilizador</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Atualizar Hosts</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>iniciado para %1 Host(s), versão de destino %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>concluído: %1 atualizado(s), %2 com falha, %3 ignorado(s) (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Relatório de atualização dos Hosts</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Versão de destino: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Início %1, fim %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, atualizados: %2, com falha: %3, ignorados: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Endereço ou ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Atualizar Hosts</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Selecionar Hosts</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Atualizar Hosts</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Selecione os Hosts a atualizar para a versão %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Selecione os Hosts a atualizar</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Mostrar Hosts já atualizados</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Mostrar Hosts offline</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>SO</translation>
    </message>
    <message id="xvm.su.col-status">
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>Versão desconhecida</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Desatualizado</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Atualizado</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Selecionados: %1 de %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Marcar selecionados</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Desmarcar selecionados</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Selecione pelo menos um Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>Não foi possível verificar a versão atual do Host. Verifique a ligação à Internet e tente novamente.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>A atualizar Hosts para a versão %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 de %2 Hosts concluídos, %3 decorridos</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Cada Host dispõe de %1 minutos para voltar a ficar online após o comando.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>A enviar</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>A aguardar o Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Em fila</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>Não atualizado</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Sem resposta</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>Não é possível ligar</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Ignorados</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>A atualização continua se fechar esta janela. Volte a abri-la em Gerir &gt; Atualizar Hosts.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Atualização concluída</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Atualização parada</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Atualização para a versão %1 do Host concluída às %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Atualização para a versão %1 do Host parada às %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts enviados, %2 ignorados</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Requer atenção (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Ignorados (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Atualizados (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Repetir os que falharam (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Selecionar no livro de endereços</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Atualizar mais Hosts...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Copiar relatório</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>O Host não responde? Veja &lt;a href=&quot;%1&quot;&gt;como resolver o problema de um Host que não arranca&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Ficheiros de texto (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Direta</translation>
    </message>
    <message>
        <source>Internet-ID: %1</source>
        <translation>Internet-ID: %1</translation>
    </message>
    <message>
        <source>Internet-ID: public</source>
        <translation>Internet-ID: público</translation>
    </message>
    <message>
        <source>Logged on</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Offline/Desconhecido</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Livros de endereços</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Registo de ligações</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Adicionar ligação...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Adiciona uma nova ligação</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importar ligações...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importa ligações de um ficheiro</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Exportar ligações...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Exporta ligações para um ficheiro</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Gestor de livros de endereços...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriedades...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propriedades da ligação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Eliminar item</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Atualizar Hosts...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Controlo total</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Apenas visualização</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Acerca do Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Acerca do Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controlo de energia</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Mensagem de texto</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Propriedades predefinidas da ligação...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrato de licença...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Procurar atualizações...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Procurar uma nova versão</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Repor a disposição dos painéis</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegação</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Mostrar registo de ligações</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Gestor de servidores...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Gestor de servidores</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Opções do programa</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>A entrar...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Ação do nome de utilizador</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Livro de endereços danificado</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Não foi possível carregar o livro de endereços &quot;%1&quot;: o ficheiro e a respetiva cópia de segurança estão danificados.

Ficheiro: %2

Pô-lo de parte deixa o ficheiro tal como está: o livro fica vazio e não é guardado até que o ficheiro possa voltar a ser lido. Em alternativa, substitua-o por um livro vazio: o ficheiro danificado é mantido ao lado, com outro nome.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Pôr de parte</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Substituir por um livro vazio</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Não foi possível pôr de parte o ficheiro danificado do livro de endereços &quot;%1&quot;. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Ficheiros de livro de endereços (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Exportar ligações</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Falha ao exportar as ligações para o ficheiro selecionado.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importar ligações</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>O ficheiro selecionado não é um livro de endereços válido.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Erro no livro de endereços.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Repor definições</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Texto de teste</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>A entrar em %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Tem a certeza de que pretende eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>Não é possível executar a ação. Acesso negado.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>O servidor de sincronização está inacessível ou offline, ou o acesso foi negado.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Confirmar reinício</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Reinicie a aplicação para repor a disposição dos painéis. Continuar?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Importação concluída: foram adicionadas %1 e %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n ligação</numerusform>
            <numerusform>%n ligações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n pasta</numerusform>
            <numerusform>%n pastas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Erro no livro de endereços.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>Não é possível executar a ação. O servidor de sincronização está inacessível ou offline.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acesso negado.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Não voltar a mostrar esta mensagem</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Está disponível uma nova versão. Abrir a página de transferência?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Não foi possível procurar uma nova versão.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Ocorreu um erro desconhecido ao procurar atualizações.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Já tem a versão mais recente.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Não foi possível iniciar nenhum navegador web. A nova versão está disponível em %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos de autor</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrato de licença...</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotecas</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Web site: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Versão: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Versão do OpenSSL de compilação do Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Versão do OpenSSL do Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Versão do OpenSSL externo: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Adicionar novo livro de endereços</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Tipo de livro de endereços</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Remoto (sincronizado)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Contentor do livro de endereços</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Criar novo ficheiro de livro de endereços</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Abrir ficheiro de livro de endereços existente</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Livros de endereços disponíveis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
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
        <translation>Editar livro de endereços</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Nome do livro de endereços</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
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
        <translation>Gestor de livros de endereços</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Adicionar novo livro de endereços...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Adicionar novo livro de endereços</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Editar livro de endereços...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Editar livro de endereços</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Eliminar livro de endereços...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Eliminar livro de endereços</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Mover para cima...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Mover para baixo...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Já existe um livro de endereços com o mesmo caminho.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Tem a certeza de que pretende remover &quot;%1&quot; da lista?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nuvem</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(ficheiro não encontrado) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>O ficheiro deste livro de endereços está danificado e não foi carregado. Foi posto de parte sem alterações: o livro fica vazio e não é guardado até que o ficheiro possa voltar a ser lido.

Ficheiro: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>O Host remoto não suporta o modo de terminal.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Formulário de autenticação</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>A inicializar a ligação...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Acesso concedido</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Introduza as suas credenciais de acesso</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>A validar o certificado...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Autenticação interrompida pelo utilizador</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>A aguardar que o utilizador remoto aceite a ligação...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>A aguardar o Host remoto...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Autenticação de segurança por servidor personalizado...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>A autenticar...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Palavra-passe incorreta</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Palavra-passe não definida no lado remoto</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Palavra-passe de utilização única incorreta</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Ligação rejeitada pelo utilizador remoto</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Ocorreu um erro de autenticação da Segurança do Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Credenciais de utilizador inválidas</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Não é possível aceder ao Host com o contexto de segurança atual. Introduza credenciais válidas</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>É necessário entrar no servidor</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Sem resposta do servidor</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Erro de autenticação de segurança por servidor personalizado</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>Ocorreu um erro desconhecido!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Este método de autenticação não está ativado nas definições do Host remoto</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Ligação rejeitada por tempo limite excedido</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>A preparar...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Autenticação %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Tem de estar ativado pelo menos um método de autenticação no Host remoto.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>A chave do Host não corresponde à que o Viewer guardou em cache nas definições. Isto significa que o administrador do Host alterou a chave ou que se ligou, de facto, a outro computador que se faz passar pelo Host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Se esperava esta alteração e confia na nova chave, clique em &quot;Sim&quot; para atualizar a cache do Viewer e continuar a ligação.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Se pretender continuar a ligação sem atualizar a cache, clique em &quot;Não&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Se pretender abandonar completamente a ligação, clique em &quot;Cancelar&quot;. Clicar em &quot;Cancelar&quot; é a ÚNICA opção garantidamente segura.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Guardar a nova chave?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Não foi possível ligar.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>Falha ao inicializar o processo de autenticação.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerta de segurança</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Aviso de certificado. Possível falha de segurança.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Tentativas restantes: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>A preparar %n ficheiro copiado no computador remoto...</numerusform>
            <numerusform>A preparar %n ficheiros copiados no computador remoto...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>A receber %n ficheiro copiado no computador remoto: %1 de %2</numerusform>
            <numerusform>A receber %n ficheiros copiados no computador remoto: %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>ocupam %1 e aqui só há %2 de espaço livre em disco.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>ocupam %1, mais do que os %2 que podem ser recebidos de uma só vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>não foi possível receber &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>o computador remoto não listou a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>são mais de %1 ficheiros e pastas.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>as pastas estão aninhadas em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>nenhum dos nomes pode ser utilizado aqui.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>o nome &quot;%1&quot; não pode ser utilizado aqui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>não é possível criar &quot;%1&quot; aqui (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>não é possível criar a pasta para eles aqui (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>não foram recebidos.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Os ficheiros copiados no computador remoto não podem ser colados aqui: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Não foi possível carregar o livro de endereços %1 a partir do ficheiro %2. As alterações não poderiam ser guardadas, por isso são recusadas até que o ficheiro danificado seja substituído.</translation>
    </message>
    <message>
        <source>%1 - Copy</source>
        <translation>%1 - Cópia</translation>
    </message>
</context>
<context>
    <name>TConnectionPropertiesForm</name>
    <message>
        <source>Name of connection:</source>
        <translation>Nome da ligação:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Ligação direta</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Endereço IP ou nome DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Ligação Internet-ID</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Internet-ID Server:</source>
        <translation>Servidor Internet-ID:</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Alterar...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Segurança por palavra-passe única</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar palavra-passe</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Segurança do Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Método de autenticação:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Palavra-passe única</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Segurança do Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Segurança por servidor personalizado</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Início de sessão automático (apenas ligações diretas e por servidor personalizado)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Verificar o estado online das ligações diretas</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Porta do Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utilizar IPv6</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Definições de proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualização</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Esticado</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Ecrã inteiro esticado</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Deslocamento avançado do rato</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Manter proporções</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Codec de nova geração</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Codec clássico</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Formato de cor:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bits (16 777 215 cores)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bits (65 535 cores)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bits (256 cores)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bits (16 cores)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 cores)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Ativar limite de FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Apagar o ecrã do Host</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Bloquear o rato e o teclado do Host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Desativar o Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Remover imagem de fundo</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Capturar janelas com mistura alfa</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Bloquear a estação de trabalho ao desligar</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Terminar a sessão ao desligar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Ordenação:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Ponteiro do rato local</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Aplicar a forma do cursor remoto ao cursor local</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Usar um ponto como cursor local</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Usar a forma de cursor padrão</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Apresentação do cursor do computador remoto</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modo de apenas visualização ativo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Modelo de entrada do teclado</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Entrada por scan code (predefinição)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Entrada Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Definir como predefinição para novas ligações</translation>
    </message>
    <message>
        <source> General</source>
        <translation> Geral</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Segurança</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Autenticação</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Rede</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Modo do ecrã remoto</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Codec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Propriedades adicionais</translation>
    </message>
    <message>
        <source> Cursor</source>
        <translation> Cursor</translation>
    </message>
    <message>
        <source> Keyboard</source>
        <translation> Teclado</translation>
    </message>
    <message>
        <source>Not modified</source>
        <translation>Não modificado</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Confirmar reposição</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Tem a certeza de que pretende repor os parâmetros predefinidos?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Propriedades predefinidas da ligação</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Propriedades: ligações selecionadas - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Propriedades: %1</translation>
    </message>
    <message>
        <source>Internet-ID Server: %1</source>
        <translation>Servidor Internet-ID: %1</translation>
    </message>
</context>
<context>
    <name>TEventLogView</name>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostrar pasta de registos</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>A transferir ficheiros</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>A carregar ficheiros</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>A eliminar ficheiros</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Não foi possível estabelecer a ligação de transferência de ficheiros.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>A eliminar: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>De: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Para: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Velocidade: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 de %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>A transferência de ficheiros terminou com erros.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>A copiar ficheiros</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Ficheiro atual:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Velocidade: -</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TFtpCreateBookmarkForm</name>
    <message>
        <source>Add bookmark</source>
        <translation>Adicionar marcador</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
</context>
<context>
    <name>TFtpForm</name>
    <message>
        <source>Connecting…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>O computador remoto não responde</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Ligação perdida</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferência de ficheiros</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de ficheiros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O Meu Computador</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Ficheiro %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Pasta de ficheiros</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>Não é possível abrir a pasta:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Não foi possível estabelecer a ligação de transferência de ficheiros.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>O computador remoto não respondeu.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>O computador remoto enviou uma listagem de pasta que não foi possível ler.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>O computador remoto negou o acesso à pasta:
%1

Num Mac, permita que o Host ou o Agent acedam aos ficheiros: clique no respetivo ícone na barra de menus e escolha System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Ambiente de trabalho comum</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Dados de programas</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Abra primeiro uma pasta de origem e uma pasta de destino.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Abra primeiro uma pasta.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Eliminar %n item selecionado?</numerusform>
            <numerusform>Eliminar %n itens selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Não foi possível mudar o nome.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Executar como utilizador atual</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Aceder ao sistema de ficheiros remoto com a conta do utilizador com sessão iniciada</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Executar como sistema</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Aceder ao sistema de ficheiros remoto com a conta SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Adicionar pasta atual...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Gerir marcadores...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Computador local</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Computador remoto</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Ir para a raiz (O Meu Computador)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Atualizar</translation>
    </message>
    <message>
        <source>F4 Edit</source>
        <translation>F4 Editar</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5 Copy</source>
        <translation>F5 Copiar</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6 Move</source>
        <translation>F6 Mover</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7 NewFolder</source>
        <translation>F7 Nova pasta</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8 Delete</source>
        <translation>F8 Eliminar</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n ficheiro, %1</numerusform>
            <numerusform>%n ficheiros, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Selecionado: %n, %1</numerusform>
            <numerusform>Selecionados: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>Não copiado, porque o destino é o próprio item ou está dentro dele:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>O ficheiro é demasiado grande para ser editado (%1).
O limite de tamanho para edição é %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Este ficheiro não pode ser editado: o nome não é um nome de ficheiro simples.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>A ligação ao computador remoto foi perdida.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Estes ficheiros editados têm alterações que o computador remoto ainda não tem:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Estas cópias ainda estão em curso:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Deixá-las terminar antes de a janela fechar? Com &quot;Não&quot; são paradas.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Carregar as alterações antes de a janela fechar? Com &quot;Não&quot; ficam apenas nas cópias editadas.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Carregar as alterações e deixar as cópias terminar antes de a janela fechar? Com &quot;Não&quot; as alterações ficam apenas nas cópias editadas e as cópias são paradas.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>O sistema de ficheiros completo (&quot;/&quot;) não é copiado.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Não copiados, porque não são ficheiros nem pastas:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>Nenhum programa está associado a &quot;%1&quot;: não é possível abri-lo.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>Nenhum programa está associado a &quot;%1&quot;: não é possível abri-lo.
A cópia está em %2; as alterações aí guardadas são carregadas quando esta janela voltar a estar ativa.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>As alterações a %1 não foram carregadas: o ficheiro no computador remoto mantém o conteúdo anterior.
A sua cópia editada está em %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Este nome não pode ser utilizado: um nome não pode ser &quot;.&quot; nem &quot;..&quot; e não pode conter &quot;/&quot;, &quot;\&quot; nem um carácter NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Não é ficheiro nem pasta, omitido: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Não foi possível copiar a ligação simbólica %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>Não foi possível ler a pasta %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Não foi possível escrever %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Não copiado, porque o destino é o próprio item ou está dentro dele: %1</translation>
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
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Gerir marcadores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Para baixo</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Selecionar servidor Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Utilizar servidor predefinido</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utilizar IPv6</translation>
    </message>
    <message>
        <source>Custom server:</source>
        <translation>Servidor personalizado:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>PIN code:</source>
        <translation>Código PIN:</translation>
    </message>
</context>
<context>
    <name>TLicAgreement</name>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licença</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar palavra-passe</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar palavra-passe</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>Não foi possível criar a pasta.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>O Host enviou um item que não é ficheiro nem pasta: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Ficheiro/diretório eliminado: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Ficheiro/diretório não encontrado: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Ficheiro/diretório não foi eliminado: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>O Host respondeu com um erro desconhecido %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>O Host indicou um caminho fora da seleção, ignorado: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Diretório criado: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>Não foi possível criar o diretório: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>A transferir o ficheiro %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>O ficheiro &quot;%1&quot; já existe. Substituí-lo?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>O ficheiro será substituído: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Não foi possível criar o ficheiro: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Não foi possível substituir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Não foi possível escrever o ficheiro: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Transferência concluída</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Não foi possível abrir o ficheiro: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Resposta inesperada %1 do Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Demasiadas entradas ou níveis de pastas abaixo de %1 (no máximo %2 entradas e %3 níveis)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>A seleção contém um item que não é ficheiro nem pasta: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>A carregar o ficheiro %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Diretório não encontrado: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Carregamento concluído</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Ligação simbólica para pasta ignorada: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Não foi possível ler o ficheiro: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Ignorar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TNewConnectionForm</name>
    <message>
        <source>New connection</source>
        <translation>Nova ligação</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nome da ligação:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Endereço IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; ou nome DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançadas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TOTPRequestForm</name>
    <message>
        <source>Enter one time password</source>
        <translation>Introduza a palavra-passe de utilização única</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Procurar atualizações:</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Última verificação:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Próxima verificação:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>Procurar atualizações agora!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Notificações integradas</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Desativar a obtenção automática de notificações</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Obter todas as notificações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma da interface:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Tema da interface:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Registo de ligações</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Registo de erros</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Guardar no disco</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostrar pasta de registos</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Cópia de segurança do livro de endereços</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Diretório das cópias de segurança</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Mostrar pasta das cópias de segurança</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Atualização</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>A alteração de idioma terá efeito depois de reiniciar a aplicação.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Controlo de energia</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Reiniciar o computador remoto</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Reiniciar em modo de segurança</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Encerrar o computador remoto</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Terminar a sessão do utilizador remoto</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Bloquear o computador remoto</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Suspender o computador remoto</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Hibernar o computador remoto</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Desligar o monitor remoto</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Ligar o monitor remoto</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Controlo de energia - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>Aplicar a ação de energia selecionada a %n destinatário?</numerusform>
            <numerusform>Aplicar a ação de energia selecionada a %n destinatários?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Definições de proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Utilizar servidor proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Proxy server:</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>O servidor proxy requer palavra-passe</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Especifique o endereço do servidor proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Vista esticada</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Definições...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Controlo total</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Enviar Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Obter área de transferência remota</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Definir área de transferência remota</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Enviar área de transferência como teclas premidas</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Enviar combinações de teclas para o computador remoto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Controlo]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Visualização]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualização</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Enviar teclas</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Ambiente de trabalho completo</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A ligação foi interrompida. A restabelecer a ligação...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Utilizar IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Impressão digital do certificado:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Editar servidor: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Novo servidor</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Gestor de servidores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Tem a certeza de que pretende remover &quot;%1&quot; da lista?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Lista de livros de endereços</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Ignorar marcados</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar palavra-passe</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Entrar automaticamente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Selecionar servidor:</translation>
    </message>
    <message>
        <source>Servers...</source>
        <translation>Servidores...</translation>
    </message>
</context>
<context>
    <name>TSyncServerWindows</name>
    <message>
        <source>Invalid username or password.</source>
        <translation>Nome de utilizador ou palavra-passe inválidos.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Erro de chave pública.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Erro no livro de endereços.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerta de segurança</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Aviso de certificado. Possível falha de segurança.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>A chave do servidor não corresponde à que o Viewer guardou em cache nas definições. Isto significa que o administrador do servidor alterou a chave ou que se ligou, de facto, a outro computador que se faz passar pelo servidor.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Se esperava esta alteração e confia na nova chave, clique em &quot;Sim&quot; para atualizar a cache do Viewer e continuar a ligação.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Se pretender continuar a ligação sem atualizar a cache, clique em &quot;Não&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Se pretender abandonar completamente a ligação, clique em &quot;Cancelar&quot;. Clicar em &quot;Cancelar&quot; é a ÚNICA opção garantidamente segura.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Guardar a nova chave?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Impressão digital SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Está disponível um novo livro de endereços</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Está disponível no servidor um novo livro de endereços sincronizado. O que pretende fazer?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Mostrar lista de livros de endereços</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>A versão do servidor não é suportada.</translation>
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
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Repor zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Contexto do utilizador</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Utilizador atual</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Conta do SO…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Entrar com o nome de utilizador e a palavra-passe de uma conta do computador remoto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Linha de Comandos</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell predefinida</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Conta do SO (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Nenhum utilizador com sessão iniciada</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sessão terminada</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sessão em execução</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Ligação perdida</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Falha na autorização</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>O Host remoto não permite entrar com uma conta do SO.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>O Host remoto não suporta o modo de terminal.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Ligação fechada</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Entrada recusada</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>O computador remoto recusou a entrada como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Entrar com uma conta do SO</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Verifique o nome de utilizador e a palavra-passe e volte a entrar.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Entrar com uma conta do SO</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Introduza o nome de utilizador e a palavra-passe de uma conta em %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>A palavra-passe é enviada ao Host através da ligação encriptada e não é guardada.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>TTerminalView</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Mensagem de texto</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatários</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>Não fechar esta janela após o envio</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Mensagem de texto - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>Enviar a mensagem a %n destinatário?</numerusform>
            <numerusform>Enviar a mensagem a %n destinatários?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Não resta nenhum destinatário. Fechar a janela e descartar a mensagem?</translation>
    </message>
</context>
</TS>
