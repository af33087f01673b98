// replaced by the report library
