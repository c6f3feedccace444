sptdc-host @VERSION@
plug-in: .*libsptdc\.so, version @VERSION@
