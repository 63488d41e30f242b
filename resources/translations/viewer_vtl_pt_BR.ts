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
        <translation>Tipo de conexão</translation>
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
        <translation>Ordem de classificação</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Logon automático</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Último IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Usuário</translation>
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
        <translation>Na fila</translation>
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
        <translation>Fazendo logon...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Aguardando o Host... faltam %1</translation>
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
        <translation>Não foi possível conectar</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>conexão removida do catálogo de endereços</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>os Agents são atualizados com o download de um novo arquivo</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>já está em %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>conectando; o Host baixa o pacote enquanto o comando é executado</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>fazendo logon para enviar o comando</translation>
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
        <translation>o logon não foi concluído, comando não enviado</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>conexão perdida, comando não entregue</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>comando entregue às %1, o Host está instalando</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>comando enviado às %1, conexão interrompida (o Host provavelmente está instalando)</translation>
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
        <translation>O Host ficou offline (instalando)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>O Host reiniciou, mas ainda informa %1 após %2 min: consulte o log do Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host online com %1 após %2 min, sem nunca ficar offline: verifique a permissão de atualização remota e o acesso à Internet no Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>sem conexão por %1 min após o comando</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>interrompido pelo usuário</translation>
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
        <translation>Início %1, término %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, atualizados: %2, com falha: %3, ignorados: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Conexão</translation>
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
        <translation>Status</translation>
    </message>
    <message id="xvm.su.col-note">
        <source>Note</source>
        <translation>Observação</translation>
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
        <translation>Não foi possível verificar a versão atual do Host. Verifique a conexão com a Internet e tente novamente.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Atualizando Hosts para a versão %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 de %2 Hosts concluídos, %3 decorridos</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Cada Host tem %1 minutos para voltar a ficar online após o comando.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Aguardando o Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>Na fila</translation>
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
        <translation>Não foi possível conectar</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Ignorados</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>A atualização continua se você fechar esta janela. Reabra-a em Gerenciar &gt; Atualizar Hosts.</translation>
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
        <translation>Atualização interrompida</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Atualização para a versão %1 do Host concluída às %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Atualização para a versão %1 do Host interrompida às %2 (%3)</translation>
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
        <translation>Selecionar no catálogo de endereços</translation>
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
        <translation>Salvar como...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>O Host não responde? Veja &lt;a href=&quot;%1&quot;&gt;como corrigir um Host que não inicia&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Arquivos de texto (*.txt)|*.txt</translation>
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
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gerenciar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Catálogos de endereços</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Log de conexões</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Adicionar conexão...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Adiciona uma nova conexão</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importar conexões...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importa conexões de um arquivo</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Exportar conexões...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Exporta conexões para um arquivo</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Gerenciador de catálogos de endereços...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriedades...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propriedades da conexão</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Fazer logon</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Atualizar Hosts...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Fazer logoff</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Controle total</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Somente visualização</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Sobre o Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Sobre o Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Controle de energia</translation>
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
        <translation>Propriedades padrão de conexão...</translation>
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
        <translation>Verificar atualizações...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Verificar se há uma nova versão</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Redefinir layout dos painéis</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegação</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Mostrar log de conexões</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Gerenciador de servidores...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Gerenciador de servidores</translation>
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
        <translation>Entrando...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Ação do nome de usuário</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Catálogo de endereços danificado</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>Não foi possível carregar o catálogo de endereços &quot;%1&quot;: o arquivo e a cópia de backup dele estão danificados.

Arquivo: %2

Mantenha-o à parte para deixar o arquivo como está: o catálogo fica vazio e não é salvo até que o arquivo possa ser lido novamente. Ou substitua-o por um catálogo vazio: o arquivo danificado é mantido ao lado com outro nome.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Manter à parte</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Substituir por um catálogo vazio</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>Não foi possível pôr à parte o arquivo danificado do catálogo de endereços &quot;%1&quot;. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Arquivos de catálogo de endereços (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Exportar conexões</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>Falha ao exportar as conexões para o arquivo selecionado.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importar conexões</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>O arquivo selecionado não é um catálogo de endereços válido.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Erro no catálogo de endereços.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Redefinir configurações</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Texto de teste</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Entrando em %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>Tem certeza de que deseja excluir o(s) item(ns) selecionado(s)?</translation>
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
        <translation>Confirmar reinicialização</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Reinicie o aplicativo para redefinir o layout dos painéis. Continuar?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Importação concluída: foram adicionadas %1 e %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n conexão</numerusform>
            <numerusform>%n conexões</numerusform>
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
        <translation>Erro no catálogo de endereços.</translation>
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
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Uma nova versão está disponível. Abrir a página de download?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>Não foi possível verificar se há uma nova versão.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Ocorreu um erro desconhecido ao verificar se há atualizações.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Você já tem a versão mais recente.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>Não foi possível iniciar nenhum navegador da web. A nova versão está disponível em %1</translation>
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
        <translation>Direitos autorais</translation>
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
        <translation>Sobre %1</translation>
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
        <translation>Adicionar novo catálogo de endereços</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Tipo de catálogo de endereços</translation>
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
        <translation>Contêiner do catálogo de endereços</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Criar novo arquivo de catálogo de endereços</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Abrir arquivo de catálogo de endereços existente</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Catálogos de endereços disponíveis</translation>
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
        <translation>Editar catálogo de endereços</translation>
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
        <translation>Nome do catálogo de endereços</translation>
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
        <translation>Gerenciador de catálogos de endereços</translation>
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
        <translation>Adicionar novo catálogo de endereços...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Adicionar novo catálogo de endereços</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Editar catálogo de endereços...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Editar catálogo de endereços</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Excluir catálogo de endereços...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Excluir catálogo de endereços</translation>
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
        <translation>Já existe um catálogo de endereços com o mesmo caminho.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>Tem certeza de que deseja remover &quot;%1&quot; da lista?</translation>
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
        <translation>(arquivo não encontrado) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>O arquivo deste catálogo de endereços está danificado e não foi carregado. Ele foi mantido à parte sem alterações: o catálogo fica vazio e não é salvo até que o arquivo possa ser lido novamente.

Arquivo: %1</translation>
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
        <translation>O Host remoto não oferece suporte ao modo terminal.</translation>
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
        <translation>Inicializando a conexão...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Acesso concedido</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Insira suas credenciais de acesso</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Validando o certificado...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Autenticação interrompida pelo usuário</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Aguardando o usuário remoto aceitar a conexão...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Aguardando o Host remoto...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Autenticação de segurança por servidor personalizado...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autenticando...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>Senha não definida no lado remoto</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Senha de uso único incorreta</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Conexão rejeitada pelo usuário remoto</translation>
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
        <translation>Credenciais de usuário inválidas</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>Não é possível acessar o Host com o contexto de segurança atual. Insira credenciais válidas</translation>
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
        <translation>Este método de autenticação não está habilitado nas configurações do Host remoto</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Conexão rejeitada por tempo limite</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Autenticação %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Pelo menos um método de autenticação deve estar habilitado no Host remoto.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>A chave do Host não corresponde à que o Viewer guardou em cache nas configurações. Isso significa que o administrador do Host alterou a chave ou que você se conectou a outro computador que está se passando pelo Host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Se você esperava essa alteração e confia na nova chave, clique em &quot;Sim&quot; para atualizar o cache do Viewer e continuar a conexão.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Se quiser continuar a conexão sem atualizar o cache, clique em &quot;Não&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Se quiser abandonar a conexão completamente, clique em &quot;Cancelar&quot;. Clicar em &quot;Cancelar&quot; é a ÚNICA opção garantidamente segura.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Salvar a nova chave?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>Não foi possível conectar.</translation>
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
        <translation>Aviso de certificado. Possível violação de segurança.</translation>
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
            <numerusform>Preparando %n arquivo copiado no computador remoto...</numerusform>
            <numerusform>Preparando %n arquivos copiados no computador remoto...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Recebendo %n arquivo copiado no computador remoto: %1 de %2</numerusform>
            <numerusform>Recebendo %n arquivos copiados no computador remoto: %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>eles ocupam %1 e aqui há apenas %2 de espaço livre em disco.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>eles ocupam %1, mais do que os %2 que podem ser recebidos de uma vez.</translation>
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
        <translation>são mais de %1 arquivos e pastas.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>as pastas estão aninhadas em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>nenhum dos nomes pode ser usado aqui.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>o nome &quot;%1&quot; não pode ser usado aqui.</translation>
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
        <translation>eles não foram recebidos.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Os arquivos copiados no computador remoto não podem ser colados aqui: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>Não foi possível carregar o catálogo de endereços %1 do arquivo %2. As alterações nele não poderiam ser salvas, por isso são recusadas até que o arquivo danificado seja substituído.</translation>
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
        <translation>Nome da conexão:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Conexão direta</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Endereço IP ou nome DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Conexão Internet-ID</translation>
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
        <translation>Segurança por senha única</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salvar senha</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Segurança do Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Senha única</translation>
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
        <translation>Logon automático (somente conexões diretas e por servidor personalizado)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Verificar status online das conexões diretas</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Porta do Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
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
        <translation>Configurações de proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de exibição</translation>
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
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Tela cheia esticada</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Rolagem avançada do mouse</translation>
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
        <translation>Apagar a tela do Host</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Bloquear mouse e teclado do Host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Desativar Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Remover papel de parede</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Capturar janelas com mesclagem alfa</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Bloquear a estação de trabalho ao desconectar</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Fazer logoff da sessão ao desconectar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Ordem de classificação:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Ponteiro do mouse local</translation>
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
        <translation>Renderização do cursor do computador remoto</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modo somente visualização ativo</translation>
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
        <translation>Entrada por scan code (padrão)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Entrada Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Definir como padrão para novas conexões</translation>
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
        <translation> Modo da tela remota</translation>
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
        <translation>Confirmar restauração</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>Tem certeza de que deseja restaurar os parâmetros padrão?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Propriedades padrão de conexão</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Propriedades: conexões selecionadas - %1</translation>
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
        <translation>Mostrar pasta de logs</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Baixando arquivos</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Enviando arquivos</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Excluindo arquivos</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>Não foi possível estabelecer a conexão de transferência de arquivos.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Excluindo: %1</translation>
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
        <translation>A transferência de arquivos terminou com erros.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Copiando arquivos</translation>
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
        <translation>Arquivo atual:</translation>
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
        <translation>Adicionar favorito</translation>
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
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Remote not responding</source>
        <translation>O computador remoto não responde</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferência de arquivos</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de arquivos</translation>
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
        <translation>Meu Computador</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Pasta de arquivos</translation>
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
        <translation>Não foi possível estabelecer a conexão de transferência de arquivos.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>O computador remoto não respondeu.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>O computador remoto enviou uma listagem de pasta que não pôde ser lida.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>O computador remoto negou o acesso à pasta:
%1

No Mac, permita que o Host ou o Agent acesse os arquivos: clique no ícone dele na barra de menus e escolha System access.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Área de Trabalho Pública</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Dados de Programas</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Abra primeiro uma pasta de origem e uma pasta de destino.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Abra uma pasta primeiro.</translation>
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
        <translation>Excluir</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>Excluir %n item selecionado?</numerusform>
            <numerusform>Excluir %n itens selecionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>Não foi possível renomear.</translation>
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
        <translation>Renomear</translation>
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
        <translation>Executar como usuário atual</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Acessar o sistema de arquivos remoto com a conta do usuário conectado</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Executar como sistema</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Acessar o sistema de arquivos remoto com a conta SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Adicionar pasta atual...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Gerenciar favoritos...</translation>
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
        <translation>Voltar</translation>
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
        <translation>Ir para a raiz (Meu Computador)</translation>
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
        <translation>F8 Excluir</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoritos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), %1</source>
        <extracomment>%n counts the files, %1 is their total size (&quot;3.5 MB&quot;)</extracomment>
        <translation>
            <numerusform>%n arquivo, %1</numerusform>
            <numerusform>%n arquivos, %1</numerusform>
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
        <translation>Não copiado, pois o destino é o próprio item ou está dentro dele:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>O arquivo é grande demais para ser editado (%1).
O limite de tamanho para edição é %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Este arquivo não pode ser editado: o nome não é um nome de arquivo simples.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>A conexão com o computador remoto foi perdida.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Estes arquivos editados têm alterações que o computador remoto ainda não tem:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Estas cópias ainda estão em andamento:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>Deixar que terminem antes de a janela fechar? Com &quot;Não&quot; elas são interrompidas.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>Enviar as alterações antes de a janela fechar? Com &quot;Não&quot; elas ficam apenas nas cópias editadas.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>Enviar as alterações e deixar as cópias terminarem antes de a janela fechar? Com &quot;Não&quot; as alterações ficam apenas nas cópias editadas e as cópias são interrompidas.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>O sistema de arquivos inteiro (&quot;/&quot;) não é copiado.</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>Não copiados, pois não são arquivos nem pastas:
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
A cópia está em %2; as alterações salvas nela são enviadas quando esta janela voltar a ficar ativa.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>As alterações em %1 não foram enviadas: o arquivo no computador remoto mantém o conteúdo anterior.
Sua cópia editada está em %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Este nome não pode ser usado: um nome não pode ser &quot;.&quot; nem &quot;..&quot; e não pode conter &quot;/&quot;, &quot;\&quot; nem um caractere NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>Não é arquivo nem pasta, ignorado: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>Não foi possível copiar o link %1: %2</translation>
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
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>Não copiado, pois o destino é o próprio item ou está dentro dele: %1</translation>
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
        <translation>Gerenciar favoritos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Usar servidor padrão</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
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
        <translation>Senha</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salvar senha</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salvar senha</translation>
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
        <translation>O Host enviou um item que não é arquivo nem pasta: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Arquivo/diretório excluído: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Arquivo/diretório não encontrado: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>Arquivo/diretório não foi excluído: %1</translation>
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
        <translation>Baixando arquivo %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>O arquivo &quot;%1&quot; já existe. Substituir?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>O arquivo será substituído: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>Não foi possível criar o arquivo: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>Não foi possível substituir o arquivo: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>Não foi possível gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Resposta inesperada %1 do Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Entradas ou níveis de pasta demais abaixo de %1 (no máximo %2 entradas e %3 níveis)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>A seleção contém um item que não é arquivo nem pasta: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Enviando arquivo %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Diretório não encontrado: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Upload concluído</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Link para pasta ignorado: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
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
        <translation>Nova conexão</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nome da conexão:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Endereço IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; ou nome DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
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
        <translation>Digite a senha de uso único</translation>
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
        <translation>Verificar atualizações:</translation>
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
        <translation>Verificar atualizações agora!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Notificações integradas</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Desativar o recebimento automático de notificações</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Receber todas as notificações</translation>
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
        <translation>Log de conexões</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Registro de erros</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Salvar em disco</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostrar pasta de logs</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Backup do catálogo de endereços</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Diretório de backup</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Mostrar pasta de backups</translation>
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
        <translation>Backup</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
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
        <translation>A alteração de idioma terá efeito após reiniciar o aplicativo.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Controle de energia</translation>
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
        <translation>Desligar o computador remoto</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Fazer logoff do usuário remoto</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Bloquear o computador remoto</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Colocar o computador remoto em suspensão</translation>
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
        <translation>Controle de energia - %1</translation>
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
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>Use proxy server</source>
        <translation>Usar servidor proxy</translation>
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
        <translation>O servidor proxy exige senha</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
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
        <translation>Exibição normal</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Exibição esticada</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Controle total</translation>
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
        <translation>Enviar área de transferência como pressionamentos de tecla</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Enviar combinações de teclas ao computador remoto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Controle]</translation>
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
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Enviar teclas</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Área de trabalho inteira</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A conexão foi interrompida. Reconectando...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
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
        <translation>Gerenciador de servidores</translation>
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
        <translation>Tem certeza de que deseja remover &quot;%1&quot; da lista?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Lista de catálogos de endereços</translation>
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
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Salvar senha</translation>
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
        <translation>Nome de usuário ou senha inválidos.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Erro de chave pública.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Erro no catálogo de endereços.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerta de segurança</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Aviso de certificado. Possível violação de segurança.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>A chave do servidor não corresponde à que o Viewer guardou em cache nas configurações. Isso significa que o administrador do servidor alterou a chave ou que você se conectou a outro computador que está se passando pelo servidor.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Se você esperava essa alteração e confia na nova chave, clique em &quot;Sim&quot; para atualizar o cache do Viewer e continuar a conexão.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Se quiser continuar a conexão sem atualizar o cache, clique em &quot;Não&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Se quiser abandonar a conexão completamente, clique em &quot;Cancelar&quot;. Clicar em &quot;Cancelar&quot; é a ÚNICA opção garantidamente segura.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>Salvar a nova chave?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Impressão digital SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Um novo catálogo de endereços está disponível</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Um novo catálogo de endereços sincronizado está disponível para você no servidor. O que deseja fazer?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Mostrar lista de catálogos de endereços</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>A versão do servidor não é compatível.</translation>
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
        <translation>Redefinir zoom</translation>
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
        <translation>Contexto do usuário</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Usuário atual</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Conta do SO…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Entrar com o nome de usuário e a senha de uma conta do computador remoto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Command Prompt</source>
        <translation>Prompt de Comando</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell padrão</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Conta do SO (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>Nenhum usuário conectado</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sessão encerrada</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Session running</source>
        <translation>Sessão em execução</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexão perdida</translation>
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
        <translation>O Host remoto não oferece suporte ao modo terminal.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexão encerrada</translation>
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
        <translation>Verifique o nome de usuário e a senha e entre novamente.</translation>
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
        <translation>Digite o nome de usuário e a senha de uma conta em %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>A senha é enviada ao Host pela conexão criptografada e não é salva.</translation>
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
            <numerusform>Enviar a mensagem para %n destinatário?</numerusform>
            <numerusform>Enviar a mensagem para %n destinatários?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>Não há mais destinatários. Fechar a janela e descartar a mensagem?</translation>
    </message>
</context>
</TS>
