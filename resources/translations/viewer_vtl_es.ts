<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="xvm.addressbook.col.title">
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message id="xvm.addressbook.col.host">
        <source>IP address/DNS</source>
        <translation>Dirección IP/DNS</translation>
    </message>
    <message id="xvm.addressbook.col.internet-id">
        <source>Internet-ID</source>
        <translation>Internet-ID</translation>
    </message>
    <message id="xvm.addressbook.col.connection-type">
        <source>Connection type</source>
        <translation>Tipo de conexión</translation>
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
        <translation>Orden</translation>
    </message>
    <message id="xvm.addressbook.col.auto-logon">
        <source>Auto-logon</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message id="xvm.addressbook.col.last-ip">
        <source>Last IP</source>
        <translation>Última IP</translation>
    </message>
    <message id="xvm.addressbook.col.user">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="xvm.addressbook.col.version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="xvm.addressbook.col.update-required">
        <source>Update required</source>
        <translation>Requiere actualización</translation>
    </message>
    <message id="xvm.addressbook.col.comment">
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message id="xvm.addressbook.col.os">
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message id="xvm.su.state-queued">
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message id="xvm.su.state-skipped-agent">
        <source>Skipped: Agent</source>
        <translation>Omitido: Agent</translation>
    </message>
    <message id="xvm.su.state-skipped-up-to-date">
        <source>Skipped: up to date</source>
        <translation>Omitido: al día</translation>
    </message>
    <message id="xvm.su.state-logging-in">
        <source>Logging in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message id="xvm.su.state-sending">
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message id="xvm.su.state-waiting">
        <source>Waiting for Host... %1 left</source>
        <translation>Esperando al Host... quedan %1</translation>
    </message>
    <message id="xvm.su.state-updated">
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message id="xvm.su.state-not-updated">
        <source>Not updated</source>
        <translation>No actualizado</translation>
    </message>
    <message id="xvm.su.state-no-response">
        <source>No response</source>
        <translation>Sin respuesta</translation>
    </message>
    <message id="xvm.su.state-cannot-connect">
        <source>Cannot connect</source>
        <translation>No se puede conectar</translation>
    </message>
    <message id="xvm.su.state-stopped">
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message id="xvm.su.det-removed">
        <source>connection removed from the address book</source>
        <translation>conexión eliminada de la libreta de direcciones</translation>
    </message>
    <message id="xvm.su.det-agent">
        <source>Agents are updated by downloading a new file</source>
        <translation>Los Agents se actualizan descargando un archivo nuevo</translation>
    </message>
    <message id="xvm.su.det-up-to-date">
        <source>already %1</source>
        <translation>ya %1</translation>
    </message>
    <message id="xvm.su.det-connecting">
        <source>connecting; the Host downloads the package while the command runs</source>
        <translation>conectando; el Host descarga el paquete mientras se ejecuta el comando</translation>
    </message>
    <message id="xvm.su.det-logging-in">
        <source>logging in to send the command</source>
        <translation>iniciando sesión para enviar el comando</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-auth">
        <source>authentication failed, command not sent</source>
        <translation>error de autenticación, comando no enviado</translation>
    </message>
    <message id="xvm.su.det-cannot-connect-offline">
        <source>Host offline, command not sent</source>
        <translation>Host sin conexión, comando no enviado</translation>
    </message>
    <message id="xvm.su.det-login-timeout">
        <source>login did not complete, command not sent</source>
        <translation>el inicio de sesión no se completó, comando no enviado</translation>
    </message>
    <message id="xvm.su.det-not-delivered">
        <source>connection lost, command not delivered</source>
        <translation>conexión perdida, comando no entregado</translation>
    </message>
    <message id="xvm.su.det-delivered">
        <source>command delivered at %1, the Host is installing</source>
        <translation>comando entregado a las %1, el Host se está instalando</translation>
    </message>
    <message id="xvm.su.det-delivered-dropped">
        <source>command sent at %1, connection dropped (the Host is probably installing)</source>
        <translation>comando enviado a las %1, conexión interrumpida (probablemente el Host se está instalando)</translation>
    </message>
    <message id="xvm.su.det-updated">
        <source>%1 -&gt; %2 (%3)</source>
        <translation>%1 -&gt; %2 (%3)</translation>
    </message>
    <message id="xvm.su.det-host-online-old">
        <source>Host is still online with %1</source>
        <translation>El Host sigue en línea con %1</translation>
    </message>
    <message id="xvm.su.det-host-offline">
        <source>Host went offline (installing)</source>
        <translation>El Host quedó sin conexión (instalando)</translation>
    </message>
    <message id="xvm.su.det-not-updated-restarted">
        <source>Host restarted but still reports %1 after %2 min: see the Host log</source>
        <translation>El Host se reinició pero sigue indicando %1 después de %2 min: consulte el registro del Host</translation>
    </message>
    <message id="xvm.su.det-not-updated-online">
        <source>Host online with %1 after %2 min, never went offline: check the remote update permission and Internet access on the Host</source>
        <translation>Host en línea con %1 después de %2 min, nunca quedó sin conexión: compruebe el permiso de actualización remota y el acceso a Internet en el Host</translation>
    </message>
    <message id="xvm.su.det-no-response">
        <source>no connection for %1 min after the command</source>
        <translation>sin conexión durante %1 min después del comando</translation>
    </message>
    <message id="xvm.su.det-stopped">
        <source>stopped by user</source>
        <translation>detenido por el usuario</translation>
    </message>
    <message id="xvm.su.log-prefix">
        <source>Update Hosts</source>
        <translation>Actualizar Hosts</translation>
    </message>
    <message id="xvm.su.log-started">
        <source>started for %1 Host(s), target version %2</source>
        <translation>iniciada para %1 Host(s), versión de destino %2</translation>
    </message>
    <message id="xvm.su.log-finished">
        <source>finished: %1 updated, %2 failed, %3 skipped (%4)</source>
        <translation>finalizada: %1 actualizados, %2 con error, %3 omitidos (%4)</translation>
    </message>
    <message id="xvm.su.version-unknown">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="xvm.su.report-title">
        <source>Host update report</source>
        <translation>Informe de actualización de Hosts</translation>
    </message>
    <message id="xvm.su.report-line-target">
        <source>Target version: %1</source>
        <translation>Versión de destino: %1</translation>
    </message>
    <message id="xvm.su.report-line-time">
        <source>Started %1, finished %2 (%3)</source>
        <translation>Iniciada %1, finalizada %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-line-totals">
        <source>Hosts: %1, updated: %2, failed: %3, skipped: %4</source>
        <translation>Hosts: %1, actualizados: %2, con error: %3, omitidos: %4</translation>
    </message>
    <message id="xvm.su.col-connection">
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message id="xvm.su.col-path">
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message id="xvm.su.col-address">
        <source>Address or ID</source>
        <translation>Dirección o ID</translation>
    </message>
    <message id="xvm.su.col-version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="xvm.su.col-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="xvm.su.col-details">
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="xvm.su.caption">
        <source>Update Hosts</source>
        <translation>Actualizar Hosts</translation>
    </message>
    <message id="xvm.su.step-hosts">
        <source>Select Hosts</source>
        <translation>Seleccionar Hosts</translation>
    </message>
    <message id="xvm.su.step-upgrade">
        <source>Update Hosts</source>
        <translation>Actualizar Hosts</translation>
    </message>
    <message id="xvm.su.step-report">
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message id="xvm.su.h-hosts">
        <source>Select Hosts to update to version %1</source>
        <translation>Seleccione los Hosts que desea actualizar a la versión %1</translation>
    </message>
    <message id="xvm.su.h-hosts-no-target">
        <source>Select Hosts to update</source>
        <translation>Seleccione los Hosts que desea actualizar</translation>
    </message>
    <message id="xvm.su.cb-include-up-to-date">
        <source>Show up-to-date Hosts</source>
        <translation>Mostrar Hosts al día</translation>
    </message>
    <message id="xvm.su.cb-show-offline">
        <source>Show offline Hosts</source>
        <translation>Mostrar Hosts sin conexión</translation>
    </message>
    <message id="xvm.su.col-os">
        <source>OS</source>
        <translation>Sistema operativo</translation>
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
        <translation>En línea</translation>
    </message>
    <message id="xvm.su.status-offline">
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message id="xvm.su.note-unknown">
        <source>Version unknown</source>
        <translation>Versión desconocida</translation>
    </message>
    <message id="xvm.su.note-outdated">
        <source>Outdated</source>
        <translation>Obsoleto</translation>
    </message>
    <message id="xvm.su.note-up-to-date">
        <source>Up to date</source>
        <translation>Al día</translation>
    </message>
    <message id="xvm.su.btn-select-all">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="xvm.su.btn-select-none">
        <source>Unselect all</source>
        <translation>Anular selección</translation>
    </message>
    <message id="xvm.su.selected-count">
        <source>Selected: %1 of %2</source>
        <translation>Seleccionados: %1 de %2</translation>
    </message>
    <message id="xvm.su.menu-check-selected">
        <source>Check selected</source>
        <translation>Marcar seleccionados</translation>
    </message>
    <message id="xvm.su.menu-uncheck-selected">
        <source>Uncheck selected</source>
        <translation>Desmarcar seleccionados</translation>
    </message>
    <message id="xvm.su.btn-upgrade">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="xvm.su.btn-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="xvm.su.nothing-selected">
        <source>Select at least one Host.</source>
        <translation>Seleccione al menos un Host.</translation>
    </message>
    <message id="xvm.su.err-unable-check-version">
        <source>Unable to check the current Host version. Check the Internet connection and try again.</source>
        <translation>No se puede comprobar la versión actual del Host. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message id="xvm.su.h-progress">
        <source>Updating Hosts to version %1</source>
        <translation>Actualizando Hosts a la versión %1</translation>
    </message>
    <message id="xvm.su.progress-text">
        <source>%1 of %2 Hosts done, %3 elapsed</source>
        <translation>%1 de %2 Hosts terminados, tiempo transcurrido: %3</translation>
    </message>
    <message id="xvm.su.wait-hint">
        <source>Each Host is given %1 minutes to come back online after the command.</source>
        <translation>Cada Host dispone de %1 minutos para volver a estar en línea después del comando.</translation>
    </message>
    <message id="xvm.su.card-updated">
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message id="xvm.su.card-sending">
        <source>Sending</source>
        <translation>Enviando</translation>
    </message>
    <message id="xvm.su.card-waiting">
        <source>Waiting for Host</source>
        <translation>Esperando al Host</translation>
    </message>
    <message id="xvm.su.card-failed">
        <source>Failed</source>
        <translation>Con error</translation>
    </message>
    <message id="xvm.su.card-queued">
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message id="xvm.su.card-not-updated">
        <source>Not updated</source>
        <translation>No actualizado</translation>
    </message>
    <message id="xvm.su.card-no-response">
        <source>No response</source>
        <translation>Sin respuesta</translation>
    </message>
    <message id="xvm.su.card-cannot-connect">
        <source>Cannot connect</source>
        <translation>No se puede conectar</translation>
    </message>
    <message id="xvm.su.card-skipped">
        <source>Skipped</source>
        <translation>Omitidos</translation>
    </message>
    <message id="xvm.su.continue-hint">
        <source>The update continues if you close this window. Reopen it from Manage &gt; Update Hosts.</source>
        <translation>La actualización continúa si cierra esta ventana. Vuelva a abrirla desde Administrar &gt; Actualizar Hosts.</translation>
    </message>
    <message id="xvm.su.btn-stop">
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message id="xvm.su.btn-close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="xvm.su.h-report">
        <source>Update finished</source>
        <translation>Actualización finalizada</translation>
    </message>
    <message id="xvm.su.h-report-stopped">
        <source>Update stopped</source>
        <translation>Actualización detenida</translation>
    </message>
    <message id="xvm.su.report-summary">
        <source>Update to Host version %1 finished at %2 (%3)</source>
        <translation>Actualización a la versión %1 del Host finalizada a las %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-summary-stopped">
        <source>Update to Host version %1 stopped at %2 (%3)</source>
        <translation>Actualización a la versión %1 del Host detenida a las %2 (%3)</translation>
    </message>
    <message id="xvm.su.report-counts">
        <source>%1 Hosts sent, %2 skipped</source>
        <translation>%1 Hosts enviados, %2 omitidos</translation>
    </message>
    <message id="xvm.su.group-attention">
        <source>Needs attention (%1)</source>
        <translation>Requieren atención (%1)</translation>
    </message>
    <message id="xvm.su.group-skipped">
        <source>Skipped (%1)</source>
        <translation>Omitidos (%1)</translation>
    </message>
    <message id="xvm.su.group-updated">
        <source>Updated (%1)</source>
        <translation>Actualizados (%1)</translation>
    </message>
    <message id="xvm.su.btn-retry">
        <source>Retry failed (%1)</source>
        <translation>Reintentar fallidos (%1)</translation>
    </message>
    <message id="xvm.su.btn-select-in-book">
        <source>Select in address book</source>
        <translation>Seleccionar en la libreta de direcciones</translation>
    </message>
    <message id="xvm.su.btn-new-upgrade">
        <source>Update more Hosts...</source>
        <translation>Actualizar más Hosts...</translation>
    </message>
    <message id="xvm.su.btn-copy-report">
        <source>Copy report</source>
        <translation>Copiar informe</translation>
    </message>
    <message id="xvm.su.btn-save-report">
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message id="xvm.su.hint-no-response">
        <source>Host not responding? See &lt;a href=&quot;%1&quot;&gt;how to fix a Host that does not start&lt;/a&gt;.</source>
        <translation>¿El Host no responde? Vea &lt;a href=&quot;%1&quot;&gt;cómo reparar un Host que no se inicia&lt;/a&gt;.</translation>
    </message>
    <message id="xvm.su.save-filter">
        <source>Text files (*.txt)|*.txt</source>
        <translation>Archivos de texto (*.txt)|*.txt</translation>
    </message>
</context>
<context>
    <name>ConnectionColumns</name>
    <message>
        <source>Direct</source>
        <translation>Directa</translation>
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
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline/Unknown</source>
        <translation>Sin conexión/Desconocido</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Administrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Libretas de direcciones</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Registro de conexiones</translation>
    </message>
    <message>
        <source>Add connection...</source>
        <translation>Agregar conexión...</translation>
    </message>
    <message>
        <source>Adds new connection</source>
        <translation>Agrega una conexión nueva</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importar conexiones...</translation>
    </message>
    <message>
        <source>Import connections from a file</source>
        <translation>Importar conexiones desde un archivo</translation>
    </message>
    <message>
        <source>Export connections...</source>
        <translation>Exportar conexiones...</translation>
    </message>
    <message>
        <source>Export connections to a file</source>
        <translation>Exportar conexiones a un archivo</translation>
    </message>
    <message>
        <source>Address book manager...</source>
        <translation>Administrador de libretas de direcciones...</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Propiedades de la conexión</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Logon</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Update Hosts...</source>
        <translation>Actualizar Hosts...</translation>
    </message>
    <message>
        <source>Logoff</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Wake-on-LAN</source>
        <translation>Wake-on-LAN</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Control total</translation>
    </message>
    <message>
        <source>View only</source>
        <translation>Solo visualización</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>About Vantrel...</source>
        <translation>Acerca de Vantrel...</translation>
    </message>
    <message>
        <source>About Vantrel</source>
        <translation>Acerca de Vantrel</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Agregar carpeta</translation>
    </message>
    <message>
        <source>Power control</source>
        <translation>Control de energía</translation>
    </message>
    <message>
        <source>Text message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Default connection properties...</source>
        <translation>Propiedades de conexión predeterminadas...</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrato de licencia...</translation>
    </message>
    <message>
        <source>License agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Check for a new version</source>
        <translation>Buscar una versión nueva</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Reset panel layout</source>
        <translation>Restablecer disposición de paneles</translation>
    </message>
    <message>
        <source>Show navigation</source>
        <translation>Mostrar navegación</translation>
    </message>
    <message>
        <source>Show connection log</source>
        <translation>Mostrar registro de conexiones</translation>
    </message>
    <message>
        <source>Server manager...</source>
        <translation>Administrador de servidores...</translation>
    </message>
    <message>
        <source>Server manager</source>
        <translation>Administrador de servidores</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Opciones del programa</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Username action</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Damaged address book</source>
        <translation>Libreta de direcciones dañada</translation>
    </message>
    <message>
        <source>The address book &quot;%1&quot; could not be loaded: its file and the backup copy of the file are damaged.

File: %2

Keep it aside to leave the file as it is: the book stays empty and is not saved until its file can be read again. Or replace it with an empty book: the damaged file is kept next to it under another name.</source>
        <translation>No se pudo cargar la libreta de direcciones &quot;%1&quot;: su archivo y la copia de seguridad del archivo están dañados.

Archivo: %2

Apártela para dejar el archivo como está: la libreta queda vacía y no se guarda hasta que su archivo se pueda leer de nuevo. O reemplácela por una libreta vacía: el archivo dañado se conserva junto a ella con otro nombre.</translation>
    </message>
    <message>
        <source>Keep aside</source>
        <translation>Apartar</translation>
    </message>
    <message>
        <source>Replace with an empty book</source>
        <translation>Reemplazar por una libreta vacía</translation>
    </message>
    <message>
        <source>The damaged file of the address book &quot;%1&quot; could not be moved aside. Nothing was changed.</source>
        <translation>No se pudo apartar el archivo dañado de la libreta de direcciones &quot;%1&quot;. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Address book files (*.xml)</source>
        <translation>Archivos de libreta de direcciones (*.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Export connections</source>
        <translation>Exportar conexiones</translation>
    </message>
    <message>
        <source>Failed to export connections to the selected file.</source>
        <translation>No se pudieron exportar las conexiones al archivo seleccionado.</translation>
    </message>
    <message>
        <source>Import connections</source>
        <translation>Importar conexiones</translation>
    </message>
    <message>
        <source>The selected file is not a valid address book.</source>
        <translation>El archivo seleccionado no es una libreta de direcciones válida.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Error de la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Restablecer configuración</translation>
    </message>
    <message>
        <source>Test text</source>
        <translation>Texto de prueba</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Signing in on %1</source>
        <translation>Iniciando sesión en %1</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Cannot perform action. Access denied.</source>
        <translation>No se puede realizar la acción. Acceso denegado.</translation>
    </message>
    <message>
        <source>The sync server is inaccessible, offline or access denied.</source>
        <translation>El servidor de sincronización no está accesible, está sin conexión o se ha denegado el acceso.</translation>
    </message>
    <message>
        <source>Confirm restart</source>
        <translation>Confirmar reinicio</translation>
    </message>
    <message>
        <source>Restart application to reset panel layout. Continue?</source>
        <translation>Reinicie la aplicación para restablecer la disposición de los paneles. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Import complete: %1, %2 added.</source>
        <extracomment>%1 is &quot;N connection(s)&quot;, %2 is &quot;N folder(s)&quot;</extracomment>
        <translation>Importación completada: se agregaron %1 y %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s)</source>
        <translation>
            <numerusform>%n conexión</numerusform>
            <numerusform>%n conexiones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Address book error.</source>
        <translation>Error de la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Cannot perform action. The sync server is inaccessible or offline.</source>
        <translation>No se puede realizar la acción. El servidor de sincronización no está accesible o está sin conexión.</translation>
    </message>
    <message>
        <source>Access denied.</source>
        <translation>Acceso denegado.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>A new version is available. Open the download page?</source>
        <translation>Hay una versión nueva disponible. ¿Abrir la página de descarga?</translation>
    </message>
    <message>
        <source>Unable to check for a new version.</source>
        <translation>No se puede buscar una versión nueva.</translation>
    </message>
    <message>
        <source>An unknown error occurred while checking for updates.</source>
        <translation>Se produjo un error desconocido al buscar actualizaciones.</translation>
    </message>
    <message>
        <source>You have the latest version.</source>
        <translation>Tiene la versión más reciente.</translation>
    </message>
    <message>
        <source>No web browser could be started. The new version is offered at %1</source>
        <translation>No se pudo iniciar ningún navegador web. La nueva versión está disponible en %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vantrel. All rights reserved.</source>
        <translation>Copyright © 2026 Vantrel. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>License agreement...</source>
        <translation>Contrato de licencia...</translation>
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
        <translation>Sitio web: %1</translation>
    </message>
    <message>
        <source>Version: %1 (%2)</source>
        <extracomment>%1 is the program&apos;s version, %2 the version of its address-book files</extracomment>
        <translation>Versión: %1 (%2)</translation>
    </message>
    <message>
        <source>Qt OpenSSL build version: %1</source>
        <translation>Versión de OpenSSL de compilación de Qt: %1</translation>
    </message>
    <message>
        <source>Qt OpenSSL version: %1</source>
        <translation>Versión de OpenSSL de Qt: %1</translation>
    </message>
    <message>
        <source>External OpenSSL version: %1</source>
        <translation>Versión de OpenSSL externa: %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookAddForm</name>
    <message>
        <source>Add new address book</source>
        <translation>Agregar libreta de direcciones</translation>
    </message>
    <message>
        <source>Address book kind</source>
        <translation>Tipo de libreta de direcciones</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Remote (synchronized)</source>
        <translation>Remota (sincronizada)</translation>
    </message>
    <message>
        <source>Address book container</source>
        <translation>Archivo de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Create new address book file</source>
        <translation>Crear un archivo de libreta de direcciones nuevo</translation>
    </message>
    <message>
        <source>Open existing address book file</source>
        <translation>Abrir un archivo de libreta de direcciones existente</translation>
    </message>
    <message>
        <source>Available address books</source>
        <translation>Libretas de direcciones disponibles</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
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
        <translation>Editar libreta de direcciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Address book name</source>
        <translation>Nombre de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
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
        <translation>Administrador de libretas de direcciones</translation>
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
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Add new address book...</source>
        <translation>Agregar libreta de direcciones...</translation>
    </message>
    <message>
        <source>Add new address book</source>
        <translation>Agregar libreta de direcciones</translation>
    </message>
    <message>
        <source>Edit address book...</source>
        <translation>Editar libreta de direcciones...</translation>
    </message>
    <message>
        <source>Edit address book</source>
        <translation>Editar libreta de direcciones</translation>
    </message>
    <message>
        <source>Delete address book...</source>
        <translation>Eliminar libreta de direcciones...</translation>
    </message>
    <message>
        <source>Delete address book</source>
        <translation>Eliminar libreta de direcciones</translation>
    </message>
    <message>
        <source>Move up...</source>
        <translation>Subir...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down...</source>
        <translation>Bajar...</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An address book with the same path already exists.</source>
        <translation>Ya existe una libreta de direcciones con la misma ruta.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>¿Seguro que desea quitar &quot;%1&quot; de la lista?</translation>
    </message>
    <message>
        <source>cloud</source>
        <translation>nube</translation>
    </message>
    <message>
        <source>local</source>
        <translation>local</translation>
    </message>
    <message>
        <source>(file not found) %1</source>
        <translation>(archivo no encontrado) %1</translation>
    </message>
</context>
<context>
    <name>TAddressBookUiController</name>
    <message>
        <source>The file of this address book is damaged and was not loaded. It is kept aside unchanged: the book stays empty and is not saved until its file can be read again.

File: %1</source>
        <translation>El archivo de esta libreta de direcciones está dañado y no se cargó. Se aparta sin cambios: la libreta queda vacía y no se guarda hasta que su archivo se pueda leer de nuevo.

Archivo: %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>El Host remoto no admite el modo terminal.</translation>
    </message>
</context>
<context>
    <name>TAuthForm</name>
    <message>
        <source>Auth form</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Initializing connection...</source>
        <translation>Iniciando conexión...</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Acceso concedido</translation>
    </message>
    <message>
        <source>Please, enter your access credentials</source>
        <translation>Introduzca sus credenciales de acceso</translation>
    </message>
    <message>
        <source>Validating certificate...</source>
        <translation>Validando certificado...</translation>
    </message>
    <message>
        <source>Authentication interrupted by user</source>
        <translation>Autenticación interrumpida por el usuario</translation>
    </message>
    <message>
        <source>Waiting for remote user to accept connection...</source>
        <translation>Esperando a que el usuario remoto acepte la conexión...</translation>
    </message>
    <message>
        <source>Waiting for remote host...</source>
        <translation>Esperando al host remoto...</translation>
    </message>
    <message>
        <source>Custom server security authentication...</source>
        <translation>Autenticación mediante la seguridad del servidor personalizado...</translation>
    </message>
    <message>
        <source>Authenticating...</source>
        <translation>Autenticando...</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Password not set on remote side</source>
        <translation>No hay contraseña establecida en el lado remoto</translation>
    </message>
    <message>
        <source>Wrong one-time password</source>
        <translation>Contraseña de un solo uso incorrecta</translation>
    </message>
    <message>
        <source>Connection rejected by remote user</source>
        <translation>Conexión rechazada por el usuario remoto</translation>
    </message>
    <message>
        <source>Windows Security authentication error occurred</source>
        <translation>Se produjo un error de autenticación de la seguridad de Windows</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Invalid user credentials</source>
        <translation>Credenciales de usuario no válidas</translation>
    </message>
    <message>
        <source>Unable to access the Host using the current security context. Enter valid credentials, please</source>
        <translation>No se puede acceder al Host con el contexto de seguridad actual. Introduzca credenciales válidas</translation>
    </message>
    <message>
        <source>Server sign-in required</source>
        <translation>Se requiere iniciar sesión en el servidor</translation>
    </message>
    <message>
        <source>No response from server</source>
        <translation>Sin respuesta del servidor</translation>
    </message>
    <message>
        <source>Custom server security authentication error</source>
        <translation>Error de autenticación mediante la seguridad del servidor personalizado</translation>
    </message>
    <message>
        <source>An unknown error occurred!</source>
        <translation>¡Se produjo un error desconocido!</translation>
    </message>
    <message>
        <source>This authentication method is not enabled in remote Host settings</source>
        <translation>Este método de autenticación no está habilitado en la configuración del Host remoto</translation>
    </message>
    <message>
        <source>Connection rejected on timeout</source>
        <translation>Conexión rechazada por tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Authentication %1</source>
        <translation>Autenticación %1</translation>
    </message>
    <message>
        <source>At least one authentication method must be enabled on the remote Host.</source>
        <translation>Debe habilitarse al menos un método de autenticación en el Host remoto.</translation>
    </message>
    <message>
        <source>The host&apos;s key does not match the one Viewer has cached in the settings. This means that either the host administrator has changed the key, or you have actually connected to another computer pretending to be the host.</source>
        <translation>La clave del host no coincide con la que Viewer tiene guardada en la configuración. Esto significa que el administrador del host ha cambiado la clave o que en realidad se ha conectado a otro equipo que se hace pasar por el host.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Si esperaba este cambio y confía en la nueva clave, pulse &quot;Sí&quot; para actualizar la clave guardada en Viewer y continuar con la conexión.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Si desea continuar con la conexión sin actualizar la clave guardada, pulse &quot;No&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Si desea abandonar la conexión por completo, pulse &quot;Cancelar&quot;. &quot;Cancelar&quot; es la ÚNICA opción segura garantizada.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>¿Guardar la nueva clave?</translation>
    </message>
    <message>
        <source>Unable to connect.</source>
        <translation>No se puede conectar.</translation>
    </message>
    <message>
        <source>Failed to initialize authentication process.</source>
        <translation>No se pudo iniciar el proceso de autenticación.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerta de seguridad</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Advertencia de certificado. Posible brecha de seguridad.</translation>
    </message>
    <message>
        <source>%1 Attempts left: %2</source>
        <extracomment>%1 is the reason the logon failed (may be empty), %2 the number of attempts left</extracomment>
        <translation>%1 Intentos restantes: %2</translation>
    </message>
</context>
<context>
    <name>TClipboardFilesNotice</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>Preparing %n file(s) copied on the remote computer...</source>
        <translation>
            <numerusform>Preparando %n archivo copiado en el equipo remoto...</numerusform>
            <numerusform>Preparando %n archivos copiados en el equipo remoto...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Receiving %n file(s) copied on the remote computer: %1 of %2</source>
        <translation>
            <numerusform>Recibiendo %n archivo copiado en el equipo remoto: %1 de %2</numerusform>
            <numerusform>Recibiendo %n archivos copiados en el equipo remoto: %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>they hold %1, and only %2 of disk space is free here.</source>
        <translation>ocupan %1 y aquí solo quedan %2 de espacio libre en disco.</translation>
    </message>
    <message>
        <source>they hold %1, more than the %2 that can be received at once.</source>
        <translation>ocupan %1, más de los %2 que se pueden recibir de una vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be received (%2).</source>
        <translation>no se pudo recibir &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>the remote computer did not list the folder &quot;%1&quot;.</source>
        <translation>el equipo remoto no listó la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>they are more than %1 files and folders.</source>
        <translation>son más de %1 archivos y carpetas.</translation>
    </message>
    <message>
        <source>their folders are nested more than %1 levels deep.</source>
        <translation>sus carpetas están anidadas a más de %1 niveles de profundidad.</translation>
    </message>
    <message>
        <source>none of their names can be used here.</source>
        <translation>ninguno de sus nombres se puede usar aquí.</translation>
    </message>
    <message>
        <source>the name &quot;%1&quot; cannot be used here.</source>
        <translation>el nombre &quot;%1&quot; no se puede usar aquí.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be created here (%2).</source>
        <translation>no se puede crear &quot;%1&quot; aquí (%2).</translation>
    </message>
    <message>
        <source>their folder cannot be made here (%1).</source>
        <translation>no se puede crear su carpeta aquí (%1).</translation>
    </message>
    <message>
        <source>they were not received.</source>
        <translation>no se recibieron.</translation>
    </message>
    <message>
        <source>The files copied on the remote computer cannot be pasted here: %1</source>
        <translation>Los archivos copiados en el equipo remoto no se pueden pegar aquí: %1</translation>
    </message>
</context>
<context>
    <name>TConnectionManager</name>
    <message>
        <source>The address book %1 could not be loaded from its file %2. Changes to it could not be saved, so they are refused until the damaged file is replaced.</source>
        <translation>No se pudo cargar la libreta de direcciones %1 desde su archivo %2. Los cambios en ella no se podrían guardar, por lo que se rechazan hasta que se reemplace el archivo dañado.</translation>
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
        <translation>Nombre de la conexión:</translation>
    </message>
    <message>
        <source>Direct connection</source>
        <translation>Conexión directa</translation>
    </message>
    <message>
        <source>IP address or DNS name:</source>
        <translation>Dirección IP o nombre DNS:</translation>
    </message>
    <message>
        <source>Internet-ID connection</source>
        <translation>Conexión Internet-ID</translation>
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
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Single password security</source>
        <translation>Seguridad de contraseña única</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Vantrel security</source>
        <translation>Seguridad de Vantrel</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Authentication method:</source>
        <translation>Método de autenticación:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Single password</source>
        <translation>Contraseña única</translation>
    </message>
    <message>
        <source>Windows security</source>
        <translation>Seguridad de Windows</translation>
    </message>
    <message>
        <source>Custom server security</source>
        <translation>Seguridad del servidor personalizado</translation>
    </message>
    <message>
        <source>Additional</source>
        <translation>Adicional</translation>
    </message>
    <message>
        <source>Auto-logon (direct and custom server connections only)</source>
        <translation>Inicio de sesión automático (solo conexiones directas y de servidor personalizado)</translation>
    </message>
    <message>
        <source>Check online status for direct connections</source>
        <translation>Comprobar el estado en línea de las conexiones directas</translation>
    </message>
    <message>
        <source>Host&apos;s port:</source>
        <translation>Puerto del Host:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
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
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Proxy settings...</source>
        <translation>Configuración del proxy...</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Ajustado</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Fullscreen stretch</source>
        <translation>Pantalla completa ajustada</translation>
    </message>
    <message>
        <source>Advanced mouse scroll</source>
        <translation>Desplazamiento avanzado del ratón</translation>
    </message>
    <message>
        <source>Constrain proportions</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Nextgen codec</source>
        <translation>Códec de nueva generación</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Classic codec</source>
        <translation>Códec clásico</translation>
    </message>
    <message>
        <source>Color format:</source>
        <translation>Formato de color:</translation>
    </message>
    <message>
        <source>24 bits (16 777 215 colors)</source>
        <translation>24 bits (16 777 215 colores)</translation>
    </message>
    <message>
        <source>16 bits (65 535 colors)</source>
        <translation>16 bits (65 535 colores)</translation>
    </message>
    <message>
        <source>8 bits (256 colors)</source>
        <translation>8 bits (256 colores)</translation>
    </message>
    <message>
        <source>4 bits (16 colors)</source>
        <translation>4 bits (16 colores)</translation>
    </message>
    <message>
        <source>1 bit (2 colors)</source>
        <translation>1 bit (2 colores)</translation>
    </message>
    <message>
        <source>Enable FPS limit</source>
        <translation>Activar límite de FPS</translation>
    </message>
    <message>
        <source>Blank the host&apos;s screen</source>
        <translation>Oscurecer la pantalla del host</translation>
    </message>
    <message>
        <source>Lock host&apos;s mouse and keyboard</source>
        <translation>Bloquear el ratón y el teclado del host</translation>
    </message>
    <message>
        <source>Disable Aero (Windows 7)</source>
        <translation>Desactivar Aero (Windows 7)</translation>
    </message>
    <message>
        <source>Remove wallpaper</source>
        <translation>Quitar el fondo de pantalla</translation>
    </message>
    <message>
        <source>Capture alpha-blending windows</source>
        <translation>Capturar ventanas con transparencia (alpha blending)</translation>
    </message>
    <message>
        <source>Lock workstation on disconnect</source>
        <translation>Bloquear la estación de trabajo al desconectar</translation>
    </message>
    <message>
        <source>Log off connection on disconnect</source>
        <translation>Cerrar la sesión de la conexión al desconectar</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Sort order:</source>
        <translation>Orden:</translation>
    </message>
    <message>
        <source>Local mouse pointer</source>
        <translation>Puntero del ratón local</translation>
    </message>
    <message>
        <source>Set remote cursor shape to local cursor</source>
        <translation>Dar al cursor local la forma del cursor remoto</translation>
    </message>
    <message>
        <source>Set local cursor shape to point</source>
        <translation>Mostrar el cursor local como un punto</translation>
    </message>
    <message>
        <source>Use standard cursor shape</source>
        <translation>Usar la forma de cursor estándar</translation>
    </message>
    <message>
        <source>Rendering of the remote computer&apos;s cursor</source>
        <translation>Representación del cursor del equipo remoto</translation>
    </message>
    <message>
        <source>View only mode active</source>
        <translation>Modo de solo visualización activo</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Keyboard input model</source>
        <translation>Modelo de entrada del teclado</translation>
    </message>
    <message>
        <source>Scan code input (default)</source>
        <translation>Entrada por códigos de exploración (predeterminado)</translation>
    </message>
    <message>
        <source>Unicode input</source>
        <translation>Entrada Unicode</translation>
    </message>
    <message>
        <source>Set as default for new connections</source>
        <translation>Establecer como predeterminado para conexiones nuevas</translation>
    </message>
    <message>
        <source> General</source>
        <translation> General</translation>
    </message>
    <message>
        <source> Security</source>
        <translation> Seguridad</translation>
    </message>
    <message>
        <source> Authentication</source>
        <translation> Autenticación</translation>
    </message>
    <message>
        <source> Internet-ID</source>
        <translation> Internet-ID</translation>
    </message>
    <message>
        <source> Network</source>
        <translation> Red</translation>
    </message>
    <message>
        <source> Remote screen mode</source>
        <translation> Modo de pantalla remota</translation>
    </message>
    <message>
        <source> Codec</source>
        <translation> Códec</translation>
    </message>
    <message>
        <source> Additional properties</source>
        <translation> Propiedades adicionales</translation>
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
        <translation>Sin modificar</translation>
    </message>
    <message>
        <source>Confirm restore</source>
        <translation>Confirmar restauración</translation>
    </message>
    <message>
        <source>Are you sure you want to restore default parameters?</source>
        <translation>¿Seguro que desea restaurar los parámetros predeterminados?</translation>
    </message>
    <message>
        <source>Default connection properties</source>
        <translation>Propiedades de conexión predeterminadas</translation>
    </message>
    <message>
        <source>Properties: selected connections - %1</source>
        <translation>Propiedades: conexiones seleccionadas - %1</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Propiedades: %1</translation>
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
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostrar carpeta de registros</translation>
    </message>
</context>
<context>
    <name>TFtpCopyForm</name>
    <message>
        <source>Downloading files</source>
        <translation>Descargando archivos</translation>
    </message>
    <message>
        <source>Uploading files</source>
        <translation>Subiendo archivos</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Eliminando archivos</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>No se pudo establecer la conexión de transferencia de archivos.</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <translation>Eliminando: %1</translation>
    </message>
    <message>
        <source>%1 of %2 (%3%)</source>
        <translation>%1 de %2 (%3%)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Desde: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>Speed: %1/s</source>
        <translation>Velocidad: %1/s</translation>
    </message>
    <message>
        <source>   —   %1 of %2</source>
        <translation>   —   %1 de %2</translation>
    </message>
    <message>
        <source>The file transfer finished with errors.</source>
        <translation>La transferencia de archivos terminó con errores.</translation>
    </message>
    <message>
        <source>Copying files</source>
        <translation>Copiando archivos</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Archivo actual:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Speed: -</source>
        <translation>Velocidad: -</translation>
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
        <translation>Agregar marcador</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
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
        <translation>El equipo remoto no responde</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>%1 - File transfer</source>
        <translation>%1 - Transferencia de archivos</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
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
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>File folder</source>
        <translation>Carpeta de archivos</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Cannot open the folder:
%1</source>
        <translation>No se puede abrir la carpeta:
%1</translation>
    </message>
    <message>
        <source>Could not establish the file transfer connection.</source>
        <translation>No se pudo establecer la conexión de transferencia de archivos.</translation>
    </message>
    <message>
        <source>The remote computer did not respond.</source>
        <translation>El equipo remoto no respondió.</translation>
    </message>
    <message>
        <source>The remote computer sent a folder listing that could not be read.</source>
        <translation>El equipo remoto envió una lista de carpeta que no se pudo leer.</translation>
    </message>
    <message>
        <source>The remote computer denied access to the folder:
%1

On a Mac, allow the Host or Agent to access files: click its icon in the menu bar and choose System access.</source>
        <translation>El equipo remoto denegó el acceso a la carpeta:
%1

En un Mac, permita que el Host o el Agent accedan a los archivos: haga clic en su icono en la barra de menús y elija Acceso al sistema.</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Common Desktop</source>
        <translation>Escritorio común</translation>
    </message>
    <message>
        <source>Program Data</source>
        <translation>Datos de programa</translation>
    </message>
    <message>
        <source>Open a source folder and a destination folder first.</source>
        <translation>Abra primero una carpeta de origen y una de destino.</translation>
    </message>
    <message>
        <source>Open a folder first.</source>
        <translation>Abra primero una carpeta.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Unable to create the folder.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected item(s)?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento seleccionado?</numerusform>
            <numerusform>¿Eliminar %n elementos seleccionados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to rename.</source>
        <translation>No se puede cambiar el nombre.</translation>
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
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Run as current user</source>
        <translation>Ejecutar como usuario actual</translation>
    </message>
    <message>
        <source>Access the remote file system under the logged-on user account</source>
        <translation>Acceder al sistema de archivos remoto con la cuenta del usuario que ha iniciado sesión</translation>
    </message>
    <message>
        <source>Run as system</source>
        <translation>Ejecutar como sistema</translation>
    </message>
    <message>
        <source>Access the remote file system under the SYSTEM account</source>
        <translation>Acceder al sistema de archivos remoto con la cuenta SYSTEM</translation>
    </message>
    <message>
        <source>Add current folder...</source>
        <translation>Agregar carpeta actual...</translation>
    </message>
    <message>
        <source>Manage bookmarks...</source>
        <translation>Administrar marcadores...</translation>
    </message>
    <message>
        <source>Local computer</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Remote computer</source>
        <translation>Equipo remoto</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Go to root (My Computer)</source>
        <translation>Ir a la raíz (Mi PC)</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>F2 Refresh</source>
        <translation>F2 Actualizar</translation>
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
        <translation>F7 Nueva carpeta</translation>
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
        <translation>Archivos</translation>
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
            <numerusform>%n archivo, %1</numerusform>
            <numerusform>%n archivos, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected: %n, %1</source>
        <translation>
            <numerusform>Seleccionado: %n, %1</numerusform>
            <numerusform>Seleccionados: %n, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it:
%1</source>
        <translation>No se copió, porque el destino es el propio elemento o está dentro de él:
%1</translation>
    </message>
    <message>
        <source>The file is too large to edit (%1).
The edit size limit is %2.</source>
        <translation>El archivo es demasiado grande para editarlo (%1).
El límite de tamaño para editar es %2.</translation>
    </message>
    <message>
        <source>This file cannot be edited: its name is not a plain file name.</source>
        <translation>Este archivo no se puede editar: su nombre no es un nombre de archivo simple.</translation>
    </message>
    <message>
        <source>The connection to the remote computer was lost.</source>
        <translation>Se perdió la conexión con el equipo remoto.</translation>
    </message>
    <message>
        <source>These edited files have changes that the remote computer does not have yet:
%1</source>
        <translation>Estos archivos editados tienen cambios que el equipo remoto aún no tiene:
%1</translation>
    </message>
    <message>
        <source>These copies are still running:
%1</source>
        <translation>Estas copias siguen en curso:
%1</translation>
    </message>
    <message>
        <source>Let them finish before the window closes? With No they are stopped.</source>
        <translation>¿Dejar que terminen antes de que se cierre la ventana? Con &quot;No&quot; se detienen.</translation>
    </message>
    <message>
        <source>Upload the changes before the window closes? With No they stay only in the edited copies.</source>
        <translation>¿Subir los cambios antes de que se cierre la ventana? Con &quot;No&quot; se quedan solo en las copias editadas.</translation>
    </message>
    <message>
        <source>Upload the changes and let the copies finish before the window closes? With No the changes stay only in the edited copies, and the copies are stopped.</source>
        <translation>¿Subir los cambios y dejar que terminen las copias antes de que se cierre la ventana? Con &quot;No&quot; los cambios se quedan solo en las copias editadas y las copias se detienen.</translation>
    </message>
    <message>
        <source>The whole file system (&quot;/&quot;) is not copied.</source>
        <translation>No se copia el sistema de archivos completo (&quot;/&quot;).</translation>
    </message>
    <message>
        <source>Not copied, as they are neither files nor folders:
%1</source>
        <translation>No se copiaron, porque no son ni archivos ni carpetas:
%1</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.</source>
        <translation>No hay ningún programa asociado a &quot;%1&quot;: no se puede abrir.</translation>
    </message>
    <message>
        <source>No program is associated with &quot;%1&quot;: it cannot be opened.
The copy is at %2; changes saved there are uploaded when this window becomes active again.</source>
        <translation>No hay ningún programa asociado a &quot;%1&quot;: no se puede abrir.
La copia está en %2; los cambios que se guarden allí se suben cuando esta ventana vuelva a estar activa.</translation>
    </message>
    <message>
        <source>The changes to %1 were not uploaded: the file on the remote computer keeps its old content.
Your edited copy is at %2.</source>
        <translation>Los cambios en %1 no se subieron: el archivo del equipo remoto conserva su contenido anterior.
Su copia editada está en %2.</translation>
    </message>
    <message>
        <source>This name cannot be used: a name may not be &quot;.&quot; or &quot;..&quot; and may not hold &quot;/&quot;, &quot;\&quot; or a NUL character.</source>
        <translation>Este nombre no se puede usar: un nombre no puede ser &quot;.&quot; ni &quot;..&quot; ni contener &quot;/&quot;, &quot;\&quot; ni un carácter NUL.</translation>
    </message>
</context>
<context>
    <name>TFtpLocalCopy</name>
    <message>
        <source>Not a file or folder, left out: %1</source>
        <translation>No es ni archivo ni carpeta, se omite: %1</translation>
    </message>
    <message>
        <source>Unable to copy the link %1: %2</source>
        <translation>No se puede copiar el vínculo %1: %2</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to read the folder %1</source>
        <translation>No se puede leer la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Not copied, as the destination is the item itself or lies inside it: %1</source>
        <translation>No se copió, porque el destino es el propio elemento o está dentro de él: %1</translation>
    </message>
</context>
<context>
    <name>TFtpManageBookmarksForm</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Manage bookmarks</source>
        <translation>Administrar marcadores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>TInternetIdSettingsForm</name>
    <message>
        <source>Select Internet-ID Server</source>
        <translation>Seleccionar servidor Internet-ID</translation>
    </message>
    <message>
        <source>Use default server</source>
        <translation>Usar servidor predeterminado</translation>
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
        <translation>Puerto:</translation>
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
        <translation>Contrato de licencia</translation>
    </message>
</context>
<context>
    <name>TLogonSimplePwdFrame</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
</context>
<context>
    <name>TLogonUserPwdFrame</name>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
</context>
<context>
    <name>TMyFtpTaskViewer</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to create folder.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>The Host sent an item that is neither a file nor a folder: %1</source>
        <translation>El Host envió un elemento que no es ni archivo ni carpeta: %1</translation>
    </message>
    <message>
        <source>File/directory deleted: %1</source>
        <translation>Archivo/directorio eliminado: %1</translation>
    </message>
    <message>
        <source>File/directory not found: %1</source>
        <translation>Archivo/directorio no encontrado: %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>File/directory was not deleted: %1</source>
        <translation>No se eliminó el archivo/directorio: %1</translation>
    </message>
    <message>
        <source>The Host answered with an unknown error %1: %2</source>
        <translation>El Host respondió con un error desconocido %1: %2</translation>
    </message>
    <message>
        <source>The Host named a path outside the selection, skipped: %1</source>
        <translation>El Host indicó una ruta fuera de la selección, omitida: %1</translation>
    </message>
    <message>
        <source>Directory created: %1</source>
        <translation>Directorio creado: %1</translation>
    </message>
    <message>
        <source>Unable to create directory: %1</source>
        <translation>No se puede crear el directorio: %1</translation>
    </message>
    <message>
        <source>Downloading file %1 -&gt; %2</source>
        <translation>Descargando archivo %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. Replace it?</source>
        <translation>El archivo &quot;%1&quot; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>File will be rewritten: %1</source>
        <translation>Se sobrescribirá el archivo: %1</translation>
    </message>
    <message>
        <source>Unable to create file: %1</source>
        <translation>No se puede crear el archivo: %1</translation>
    </message>
    <message>
        <source>Unable to replace file: %1</source>
        <translation>No se puede reemplazar el archivo: %1</translation>
    </message>
    <message>
        <source>Unable to write file: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Download completed</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Unexpected answer %1 from the Host</source>
        <translation>Respuesta inesperada %1 del Host</translation>
    </message>
    <message>
        <source>Too many entries or folder levels below %1 (at most %2 entries and %3 levels)</source>
        <translation>Demasiadas entradas o niveles de carpeta bajo %1 (como máximo %2 entradas y %3 niveles)</translation>
    </message>
    <message>
        <source>The selection holds an item that is neither a file nor a folder: %1</source>
        <translation>La selección contiene un elemento que no es ni archivo ni carpeta: %1</translation>
    </message>
    <message>
        <source>Uploading file %1 -&gt; %2</source>
        <translation>Subiendo archivo %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Directory not found: %1</source>
        <translation>Directorio no encontrado: %1</translation>
    </message>
    <message>
        <source>Upload completed</source>
        <translation>Subida completada</translation>
    </message>
    <message>
        <source>Link to a folder skipped: %1</source>
        <translation>Vínculo a una carpeta omitido: %1</translation>
    </message>
    <message>
        <source>Unable to read file: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todo</translation>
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
        <translation>Nueva conexión</translation>
    </message>
    <message>
        <source>Name of connection:</source>
        <translation>Nombre de la conexión:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;IP address, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; or DNS name:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dirección IP, &lt;a href=&quot;#&quot;&gt;Internet-ID&lt;/a&gt; o nombre DNS:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Introduzca la contraseña de un solo uso</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Buscar actualizaciones:</translation>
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
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>Last check:</source>
        <translation>Última comprobación:</translation>
    </message>
    <message>
        <source>Next check:</source>
        <translation>Próxima comprobación:</translation>
    </message>
    <message>
        <source>Check for Updates now!</source>
        <translation>¡Buscar actualizaciones ahora!</translation>
    </message>
    <message>
        <source>Built-in notifications</source>
        <translation>Notificaciones integradas</translation>
    </message>
    <message>
        <source>Disable auto retrieve notifications</source>
        <translation>Desactivar la recepción automática de notificaciones</translation>
    </message>
    <message>
        <source>Retrieve all notifications</source>
        <translation>Recibir todas las notificaciones</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface language:</source>
        <translation>Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Interface theme:</source>
        <translation>Tema de la interfaz:</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Registro de conexiones</translation>
    </message>
    <message>
        <source>Error logging</source>
        <translation>Registro de errores</translation>
    </message>
    <message>
        <source>Store to disk</source>
        <translation>Guardar en disco</translation>
    </message>
    <message>
        <source>Show logs folder</source>
        <translation>Mostrar carpeta de registros</translation>
    </message>
    <message>
        <source>Backup address book</source>
        <translation>Copia de seguridad de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Backup directory</source>
        <translation>Directorio de copias de seguridad</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Show backups folder</source>
        <translation>Mostrar carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source> Update</source>
        <translation> Actualización</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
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
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>The language change will take effect after the application is restarted.</source>
        <translation>El cambio de idioma se aplicará al reiniciar la aplicación.</translation>
    </message>
</context>
<context>
    <name>TPowerControlForm</name>
    <message>
        <source>Power control</source>
        <translation>Control de energía</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Restart the remote computer</source>
        <translation>Reiniciar el equipo remoto</translation>
    </message>
    <message>
        <source>Reboot in safe mode</source>
        <translation>Reiniciar en modo seguro</translation>
    </message>
    <message>
        <source>Shutdown the remote computer</source>
        <translation>Apagar el equipo remoto</translation>
    </message>
    <message>
        <source>Logoff the remote user</source>
        <translation>Cerrar la sesión del usuario remoto</translation>
    </message>
    <message>
        <source>Lock the remote computer</source>
        <translation>Bloquear el equipo remoto</translation>
    </message>
    <message>
        <source>Put the remote computer to sleep</source>
        <translation>Suspender el equipo remoto</translation>
    </message>
    <message>
        <source>Hibernate the remote computer</source>
        <translation>Hibernar el equipo remoto</translation>
    </message>
    <message>
        <source>Switch off the remote display</source>
        <translation>Apagar la pantalla remota</translation>
    </message>
    <message>
        <source>Switch on the remote display</source>
        <translation>Encender la pantalla remota</translation>
    </message>
    <message>
        <source>Power control - %1</source>
        <translation>Control de energía - %1</translation>
    </message>
    <message numerus="yes">
        <source>Apply the selected power action to %n recipient(s)?</source>
        <translation>
            <numerusform>¿Aplicar la acción de energía seleccionada a %n destinatario?</numerusform>
            <numerusform>¿Aplicar la acción de energía seleccionada a %n destinatarios?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProxySettingsForm</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Configuración del proxy</translation>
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
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Proxy server requires a password</source>
        <translation>El servidor proxy requiere contraseña</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Specify the proxy server address.</source>
        <translation>Especifique la dirección del servidor proxy.</translation>
    </message>
</context>
<context>
    <name>TRemoteScreenForm</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Normal view</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Stretch view</source>
        <translation>Vista ajustada</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Full control</source>
        <translation>Control total</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Enviar Ctrl+Alt+Supr</translation>
    </message>
    <message>
        <source>Get remote clipboard</source>
        <translation>Obtener el portapapeles remoto</translation>
    </message>
    <message>
        <source>Set remote clipboard</source>
        <translation>Establecer el portapapeles remoto</translation>
    </message>
    <message>
        <source>Send clipboard as keystrokes</source>
        <translation>Enviar el portapapeles como pulsaciones de teclas</translation>
    </message>
    <message>
        <source>Send key combinations to the remote computer</source>
        <translation>Enviar combinaciones de teclas al equipo remoto</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>[Control]</source>
        <translation>[Control]</translation>
    </message>
    <message>
        <source>[View]</source>
        <translation>[Ver]</translation>
    </message>
    <message>
        <source>Monitors</source>
        <translation>Monitores</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Send keys</source>
        <translation>Enviar teclas</translation>
    </message>
    <message>
        <source>Entire desktop</source>
        <translation>Escritorio completo</translation>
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
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Connection was interrupted. Reconnecting...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La conexión se interrumpió. Reconectando...&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TSimpleUpgradeForm</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>TSyncServerAddEdit</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Use IPv6</source>
        <translation>Usar IPv6</translation>
    </message>
    <message>
        <source>Certificate&apos;s fingerprint:</source>
        <translation>Huella digital del certificado:</translation>
    </message>
    <message>
        <source>Edit server: %1</source>
        <translation>Editar servidor: %1</translation>
    </message>
    <message>
        <source>New server</source>
        <translation>Servidor nuevo</translation>
    </message>
</context>
<context>
    <name>TSyncServerListForm</name>
    <message>
        <source>Server manager</source>
        <translation>Administrador de servidores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Agregar...</translation>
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
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Are you sure you want to remove &quot;%1&quot; from the list?</source>
        <translation>¿Seguro que desea quitar &quot;%1&quot; de la lista?</translation>
    </message>
</context>
<context>
    <name>TSyncServerNewListForm</name>
    <message>
        <source>Address book list</source>
        <translation>Lista de libretas de direcciones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Skip checked</source>
        <translation>Omitir los marcados</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
</context>
<context>
    <name>TSyncServerSignIn</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>Sign in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Select server:</source>
        <translation>Seleccione el servidor:</translation>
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
        <translation>Nombre de usuario o contraseña no válidos.</translation>
    </message>
    <message>
        <source>Public key error.</source>
        <translation>Error de clave pública.</translation>
    </message>
    <message>
        <source>Address book error.</source>
        <translation>Error de la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Security alert</source>
        <translation>Alerta de seguridad</translation>
    </message>
    <message>
        <source>Certificate warning. Potential security breach.</source>
        <translation>Advertencia de certificado. Posible brecha de seguridad.</translation>
    </message>
    <message>
        <source>The server&apos;s key does not match the one Viewer has cached in the settings. This means that either the server administrator has changed the key, or you have actually connected to another computer pretending to be the server.</source>
        <translation>La clave del servidor no coincide con la que Viewer tiene guardada en la configuración. Esto significa que el administrador del servidor ha cambiado la clave o que en realidad se ha conectado a otro equipo que se hace pasar por el servidor.</translation>
    </message>
    <message>
        <source>If you were expecting this change and trust the new key, hit &quot;Yes&quot; to update Viewer&apos;s cache and continue connecting.</source>
        <translation>Si esperaba este cambio y confía en la nueva clave, pulse &quot;Sí&quot; para actualizar la clave guardada en Viewer y continuar con la conexión.</translation>
    </message>
    <message>
        <source>If you want to carry on connecting but without updating the cache, hit &quot;No&quot;.</source>
        <translation>Si desea continuar con la conexión sin actualizar la clave guardada, pulse &quot;No&quot;.</translation>
    </message>
    <message>
        <source>If you want to abandon the connection completely, hit &quot;Cancel&quot;. Hitting &quot;Cancel&quot; is the ONLY guaranteed safe choice.</source>
        <translation>Si desea abandonar la conexión por completo, pulse &quot;Cancelar&quot;. &quot;Cancelar&quot; es la ÚNICA opción segura garantizada.</translation>
    </message>
    <message>
        <source>Save the new key?</source>
        <translation>¿Guardar la nueva clave?</translation>
    </message>
    <message>
        <source>Fingerprint SHA-1: %1</source>
        <translation>Huella digital SHA-1: %1</translation>
    </message>
    <message>
        <source>A new address book is available</source>
        <translation>Hay una libreta de direcciones nueva disponible</translation>
    </message>
    <message>
        <source>A new synced address book is available to you on the server. What would you like to do?</source>
        <translation>Hay una libreta de direcciones sincronizada nueva disponible para usted en el servidor. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Show address book list</source>
        <translation>Mostrar lista de libretas de direcciones</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>The server&apos;s version is not supported.</source>
        <translation>La versión del servidor no es compatible.</translation>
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
        <translation>Detener</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>User context</source>
        <translation>Contexto de usuario</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Current user</source>
        <translation>Usuario actual</translation>
    </message>
    <message>
        <source>OS account…</source>
        <translation>Cuenta del sistema operativo…</translation>
    </message>
    <message>
        <source>Sign in with the user name and password of an account on the remote computer</source>
        <translation>Iniciar sesión con el nombre de usuario y la contraseña de una cuenta del equipo remoto</translation>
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
        <translation>Símbolo del sistema</translation>
    </message>
    <message>
        <source>Default shell</source>
        <translation>Shell predeterminado</translation>
    </message>
    <message>
        <source>OS account (%1)</source>
        <translation>Cuenta del sistema operativo (%1)</translation>
    </message>
    <message>
        <source>No user is logged on</source>
        <translation>No hay ningún usuario con sesión iniciada</translation>
    </message>
    <message>
        <source>Session stopped</source>
        <translation>Sesión detenida</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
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
        <translation>Sesión en curso</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Authorization failed</source>
        <translation>Error de autorización</translation>
    </message>
    <message>
        <source>The remote Host does not allow signing in with an OS account.</source>
        <translation>El Host remoto no permite iniciar sesión con una cuenta del sistema operativo.</translation>
    </message>
    <message>
        <source>The remote Host does not support the terminal mode.</source>
        <translation>El Host remoto no admite el modo terminal.</translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>Sign-in refused</source>
        <translation>Inicio de sesión rechazado</translation>
    </message>
    <message>
        <source>The remote computer refused the sign-in as &quot;%1&quot;.</source>
        <translation>El equipo remoto rechazó el inicio de sesión como &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Iniciar sesión con una cuenta del sistema operativo</translation>
    </message>
    <message>
        <source>Check the user name and the password, then sign in again.</source>
        <translation>Compruebe el nombre de usuario y la contraseña y vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>TTerminalOsLoginDialog</name>
    <message>
        <source>Sign in with an OS account</source>
        <translation>Iniciar sesión con una cuenta del sistema operativo</translation>
    </message>
    <message>
        <source>Enter the user name and password of an account on %1.</source>
        <translation>Introduzca el nombre de usuario y la contraseña de una cuenta en %1.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>The password is sent to the Host over the encrypted connection and is not saved.</source>
        <translation>La contraseña se envía al Host a través de la conexión cifrada y no se guarda.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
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
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TTextMessageForm</name>
    <message>
        <source>Text message</source>
        <translation>Mensaje de texto</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Do not close this window after sending</source>
        <translation>No cerrar esta ventana después de enviar</translation>
    </message>
    <message>
        <source>Text message - %1</source>
        <translation>Mensaje de texto - %1</translation>
    </message>
    <message numerus="yes">
        <source>Send the message to %n recipient(s)?</source>
        <translation>
            <numerusform>¿Enviar el mensaje a %n destinatario?</numerusform>
            <numerusform>¿Enviar el mensaje a %n destinatarios?</numerusform>
        </translation>
    </message>
    <message>
        <source>No recipients are left. Close the window and discard the message?</source>
        <translation>No quedan destinatarios. ¿Cerrar la ventana y descartar el mensaje?</translation>
    </message>
</context>
</TS>
