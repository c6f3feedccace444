sptdc-host @VERSION@
plug-in: .*SPTDC\.dll, version @VERSION@\.0
