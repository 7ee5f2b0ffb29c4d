// The headers of the host's knowledge workbench.
