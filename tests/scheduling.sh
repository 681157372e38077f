#!/usr/bin/env bash
# The program leaves the scheduling of its threads to the system. It never changes the
# CPUs a thread may run on: the system, which sees every program's load, places its
# threads, and a set the user gives the running program (taskset -a -p) stays on every
# thread. No run of the tests can hold that on a busy machine, where no CPU reads idle
# and no placement would take place: the sources do. Nor does it change a thread's
# priority: a thread held back on a busy machine keeps holding what it holds (the
# process's memory map while it readies pages), and the others wait behind it.
# Fails when a file under the given src folder calls (or names, outside a comment) a
# function that sets a CPU set or a priority, or runs a tool that does. Argument: the
# src folder.
set -u
src=$1
setters='sched_setaffinity|pthread_setaffinity_np|pthread_attr_setaffinity_np|SYS_sched_setaffinity|__NR_sched_setaffinity'
setters+='|numa_sched_setaffinity|numa_run_on_node|numa_run_on_node_mask|numa_run_on_node_mask_all|numa_bind'
setters+='|hwloc_set_cpubind|hwloc_set_proc_cpubind|hwloc_set_thread_cpubind|cpuset\.cpus|taskset'
setters+='|setpriority|nice|sched_setscheduler|sched_setparam|sched_setattr|pthread_setschedparam'
setters+='|pthread_setschedprio|pthread_attr_setschedparam|pthread_attr_setschedpolicy|ioprio_set|setPriority|renice'
status=0
while IFS= read -r -d '' file; do
  # Comments out: a line's // tail and /* ... */ blocks, which may name these freely.
  found=$(sed -E 's|//.*$||' "$file" | perl -0777 -pe 's{/\*.*?\*/}{"\n" x ($& =~ tr/\n//)}gse' | grep -nwE "$setters")
  if [ -n "$found" ]; then
    echo "scheduling: ${file#"$src"/} sets the CPUs or the priority of a thread:"
    echo "$found"
    status=1
  fi
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
[ $status -eq 0 ] && echo "scheduling: nothing in the sources sets a thread's CPUs or priority"
exit $status
