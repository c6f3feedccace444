sptdc-host @VERSION@
plug-in: .*host_stub_plugin.*, no version found
